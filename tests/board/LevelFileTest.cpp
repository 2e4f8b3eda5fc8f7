/*
 * Reads levels from texts in memory and checks the boards, the settings and the wording of faults,
 * then the difficulty table and the check over a folder of levels. Most tests start from a sound
 * small level and change one token or one text, so that a failure points to that change. Token
 * numbers start at 0 and run on across line ends.
 */
#include "board/level/LevelFile.h"

#include <gmock/gmock.h>

#include "board/level/Difficulty.h"
#include "board/level/LevelCheck.h"
#include "core/tables/LevelTables.h"
#include "engine/assets/Content.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Files.h"
#include "engine/base/Text.h"
#include "engine/storage/Prefs.h"
#include "support/ExpectedErrors.h"
#include "support/TestLevel.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

LevelFile read(const Bundle::Texts& texts) {
    return LevelFile::read(Bundle(texts), "test");
}

/// The texts of a small level, with one token of its own file replaced.
Bundle::Texts withToken(int index, const std::string& token, const TestLevel& level = {.pieces = "0 1 2"}) {
    Bundle::Texts texts = level.texts();
    // Line ends become tabs first, so that the index counts through the whole text just as the
    // tokens in fault messages do. The text goes back as a single line.
    List<std::string> tokens = split(replace(texts["test"], "\n", "\t"), '\t');
    tokens[index] = token;
    texts["test"] = join(tokens, "\t");
    return texts;
}

Bundle::Texts withText(const std::string& name, const std::string& text) {
    // The guided squares are there so that the level has a guide text for a case to replace.
    Bundle::Texts texts = TestLevel{.pieces = "0 1 2", .guided = {{0, 0}, {1, 0}}}.texts();
    texts[name] = text;
    return texts;
}

}  // namespace

TEST(LevelFile, FirstTokenIsTheTopLeftSquare) {
    const LevelFile level = read(withToken(0, " 12_1,9_77 "));
    // Rows are read from the top, so token 0 is column 0, row 8. Spaces are dropped, a comma parts
    // numbers as an underscore does, and the fourth number is ignored.
    const TxtCellObj& cell = level.first().CellMap(0, 8);
    EXPECT_EQ(std::tuple(cell.Type, cell.ChildType, cell.AdditionalState), std::tuple(12, 1, 9));
    EXPECT_EQ(level.first().JewelMap(2, 0).Type, 2);
    // The three pieces fill the bottom row from the left, so its last square stays without one.
    EXPECT_EQ(level.first().JewelMap(8, 0).Type, PieceCode::None);
}

TEST(LevelFile, ReadsEverySettingWithEitherLineEnd) {
    const TestLevel source{.pieces = "168_1_3 830_2_3_a_1:50,2:50_3:100",
                           .hats = "1_5+30_2+70 4",
                           .goals = {{34, 2}, {1, 15}},
                           .steps = 17,
                           .weights = {0, 40, 0, 30, 0, 0, 0, 10, 15, 5},
                           .guided = {{0, 0}, {1, 0}}};
    Bundle::Texts texts = source.texts();
    // All texts get the longer line end; a stray carriage return would spoil the last token of a
    // line.
    for (auto& [name, text] : texts) text = replace(text, "\n", "\r\n");

    const LevelFile level = read(texts);
    const ChildMap& board = level.first();
    EXPECT_EQ(level.steps, 17);
    EXPECT_EQ(board.info, source.goals);
    EXPECT_TRUE(board.Is_Fall);
    EXPECT_EQ(board.LimitList, source.guided);
    // Only colours with a weight are listed. Places 1, 3 and 7 keep their number, while places 8
    // and 9 stand for kinds 20 and 21.
    EXPECT_THAT(board.JewelTypeList, ElementsAre(1, 3, 7, 20, 21));
    EXPECT_THAT(board.JewelTypeProportion, ElementsAre(40, 30, 10, 15, 5));
    EXPECT_EQ(board.JewelMap(0, 0).AdditionalState, 3);
    // The fields are parted at underscores alone, so "1:50,2:50" stays whole for whoever reads it
    // later.
    EXPECT_THAT(board.JewelMap(1, 0).info, ElementsAre("830", "2", "3", "a", "1:50,2:50", "3:100"));
    EXPECT_EQ(board.maoziinfo(0, 0).options[1].weight, 70);
    EXPECT_TRUE(board.maoziinfo(1, 0).isSource() && !board.maoziinfo(1, 0).hasOptions());
}

TEST(LevelFile, AllClearStopsTheRefillOfTheFirstBoardOnly) {
    const TestLevel second{.name = "b", .pieces = "0", .mode = GameMode::AllClear};
    const LevelFile level = read(TestLevel{.pieces = "0", .mode = GameMode::AllClear, .boards = {second}}.texts());
    EXPECT_EQ(level.first().is_spawn, 0);
    // The second board has the same mode, yet it keeps its refill.
    EXPECT_EQ(level.boards[1].board->is_spawn, 1);
}

TEST(LevelFile, AGuidedLineDropsTheGuidedMoves) {
    // Token 88 switches the guided line on, and the text "0" supplies it. The level still has its
    // guided moves, so the empty list shows that the line wins over them.
    Bundle::Texts texts = withToken(88, "1", {.pieces = "0 1", .guided = {{0, 0}, {1, 0}}});
    texts["0"] = "1\t3\t4\n";
    const LevelFile level = read(texts);
    EXPECT_TRUE(level.first().LimitList.empty());
    EXPECT_THAT(level.first().limitLineInfo, ElementsAre("1", "3", "4"));
}

TEST(LevelFile, FaultsNameTheirTextAndToken) {
    const TestLevel brokenBoard{.name = "b", .pieces = "x"};
    // The squares take tokens 0 to 80, nine to a row from the top, so the first square of the
    // bottom row is token 8 * 9 = 72. Several cases break just that square. A text that stops
    // early is blamed on the token after its last, as with token 3 after three tokens.
    const std::pair<Bundle::Texts, const char*> cases[] = {
        {{}, R"(no level text "test")"},
        {withText("test", "1\t1\t1\n"), R"("test", token 3: the text ends after 3)"},
        {withToken(83, "2o"), R"("test", token 83: "2o" is not a number)"},
        {withToken(5, ""), R"("test", token 5)"},
        {withToken(107, "gone"), R"("test", token 107: there is no text "gone")"},
        {withToken(96, "0"), R"("test", token 96)"},
        {withToken(108, "2000000000"), R"("test", token 109)"},
        {withText("test_goal", "2\t0\t10"), R"("test_goal", token 3)"},
        {withText("test_guide", "1\t0\t0\t9\t0"), R"("test_guide", token 3)"},
        {TestLevel{.pieces = "830_2_3_a_1:x_2:9"}.texts(), R"("test_pieces", token 72)"},
        {TestLevel{.pieces = "0", .hats = "1_5+0_2+0"}.texts(), R"("test_hats", token 72)"},
        {TestLevel{.pieces = "0", .hats = "1_5+50_830+50"}.texts(), "no settings"},
        {TestLevel{.pieces = "0", .weights = {0, 0, 0, 0, 0, 0, 0, 0, 50}}.texts(), R"("test", token 97)"},
        {TestLevel{.pieces = "0", .boards = {brokenBoard}}.texts(), R"("b_pieces", token 72)"},
        {TestLevel{.pieces = "0", .jigsawSet = List<std::string>::filled(9, "b")}.texts(), R"("test_set")"},
    };
    // The message is matched in part, so a case may name the token alone and leave the reason
    // open.
    for (const auto& [texts, message] : cases)
        EXPECT_THAT([&] { read(texts); }, testing::ThrowsMessage<Error>(HasSubstr(message)));
}

TEST(LevelFile, TheLastReachedDifficultyRowReplacesTheColourWeights) {
    const List<DongTaiNanDuConfig> table = {
        {12, 2, "50,30,0,0,0,0,0,0"}, {12, 5, "0,0,80,0,0,0,0,0"}, {12, 8, "1,2,3,4,5"}, {13, 0, "0,0,0,9,0,0,0,0"}};
    // The failed level and its number of failures come from the saved settings; the board is read
    // afresh each time, so no call sees the weights of the one before.
    const auto kindsAfter = [&](int failedLevel, int failures) {
        prefs::setInt("FAILLEVELDATA", failedLevel);
        prefs::setInt("FAILCOUNTDATA", failures);
        ChildMap board = read(TestLevel{.pieces = "0", .weights = {0, 0, 0, 0, 80, 0, 0, 0, 20}}.texts()).first();
        applyDifficulty(board, table, 12);
        return board.JewelTypeList;
    };
    // Nine failures change nothing here, as they belong to level 11 and the board is for level 12.
    EXPECT_THAT(kindsAfter(11, 9), ElementsAre(4, 20));
    EXPECT_THAT(kindsAfter(12, 1), ElementsAre(4, 20));
    // Three failures reach the row for 2 but not the one for 5. Kind 20 lies outside the eight
    // weights of a row and stays.
    EXPECT_THAT(kindsAfter(12, 3), ElementsAre(0, 1, 20));
    EXPECT_THAT(kindsAfter(12, 5), ElementsAre(2, 20));

    const ExpectedErrors log;
    // The row for 8 has five weights instead of eight. The level then keeps its own colours, with
    // one warning, and does not fall back to the row for 5.
    EXPECT_THAT(kindsAfter(12, 8), ElementsAre(4, 20));
    EXPECT_EQ(log.warnings.size(), 1u);
}

TEST(LevelFile, TheContentCheckReportsFileAndLine) {
    const auto folder = files::temporaryBeside(std::filesystem::temp_directory_path() / "levels");
    for (const TestLevel& level : {TestLevel{.name = "1", .pieces = "0"}, TestLevel{.name = "2", .pieces = "x / 0"}})
        for (const auto& [name, text] : level.texts())
            files::write(folder / "levels/main" / level.name / (name + ".txt"), text);
    content::setSourceDir(folder);

    ContentReport report;
    int sound = 0;
    forEachLevel(report, [&](const LevelFile&, const std::filesystem::path&) { ++sound; });
    std::filesystem::remove_all(folder);
    EXPECT_EQ(sound, 1);
    EXPECT_THAT(report.faults(), ElementsAre(HasSubstr("2/2_pieces.txt:8:")));
}
