/*
 * Covers the two bots and the result files they write. AIGame is added to each scene by a hook,
 * plays its runs and writes a table for each level, and the autoplay mode must write the same
 * files however many jobs share the work. Batch and the driver's own bot command are tested for
 * repeatable runs, guided moves and stored solutions. Levels are small and are installed through
 * LevelSource, which holds one bundle at a time, and both it and the scene hook outlive a single
 * driver.
 */
#include <gtest/gtest.h>

#include "board/level/LevelSource.h"
#include "drive/Command.h"
#include "drive/bot/Batch.h"
#include "drive/bot/Runs.h"
#include "engine/assets/Files.h"
#include "engine/base/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/DataFolder.h"
#include "support/ExpectedErrors.h"
#include "support/TestLevel.h"
#include "tutorial/AIGame.h"

namespace {

TestLevel smallLevel(const std::string& name) {
    return {.name = name, .pieces = TestLevel::randomPieces(6, 6), .goals = {{0, 12}}, .weights = {25, 25, 25, 25}};
}

// Swapping squares 2 and 3 gives 0 0 0 1 1 1, two matches that empty the row in one move.
TestLevel allClearLevel(const std::string& name) {
    return {.name = name, .pieces = "0 0 1 0 1 1", .refill = false, .mode = GameMode::AllClear};
}

void installBoth(const TestLevel& first, const TestLevel& second) {
    // A second call to use would replace the first level, so the texts of both go into one bundle.
    // Their names differ, so merge drops none.
    Bundle::Texts texts = first.texts();
    texts.merge(second.texts());
    LevelSource::use(Bundle(texts));
}

/// Plays one run of a one-row level, which the bot must get to the end of; true if it wrote a won run.
bool botWinsAlone(const std::string& pieces) {
    LevelSource::use(Bundle(TestLevel{.name = "8", .pieces = pieces, .goals = {{0, 3}}, .refill = false}.texts()));
    Driver game;
    // The hook runs before every scene, so a reload gets a new bot. It is cleared below, or it
    // would add bots to the scenes of later tests.
    beforeEachScene([] { Object::create("AIGame")->add<AIGame>()->MapID = 8; });
    game.run("intro 8");
    game.waitUntil(AIGame::hasFinished, "the end of the run", 60);
    beforeEachScene({});
    return std::filesystem::exists(dataFolder::path() / "AIExportFile/8.txt");
}

}  // namespace

TEST(BotResults, TheFileListsTheRunsAndTrimsTheAverages) {
    const List<AIGatherInfo> runs = {{7, 1, {12, 3, 0}}, {7, 2, {30, 9, 1}}, {7, 4, {13, 3, 0}}, {7, 5, {2, 1, 0}}};
    // Trimming one from each end drops 30 and 2 from the steps, and the mean of 12 and 13 is 12.5.
    EXPECT_EQ(AIResults::table(runs, 1),
              "次数\t步数\tcombo\t6连+combo\n1\t12\t3\t0\n2\t30\t9\t1\n4\t13\t3\t0\n5\t2\t1\t0\n平均\t12.5\t3\t0");
    // Trimming two from each end would leave none of the four runs, so all are averaged: 57 / 4 =
    // 14.25.
    EXPECT_TRUE(AIResults::table(runs, 2).ends_with("平均\t14.25\t4\t0.25"));

    List<AIGatherInfo> eight = List<AIGatherInfo>::filled(8, {});
    eight[0].data = {1, 3, 0};
    // 1 / 8 = 0.125 is written 0.12 and 3 / 8 = 0.375 is written 0.38: exact halves go to the even
    // digit.
    EXPECT_TRUE(AIResults::table(eight, 0).ends_with("平均\t0.12\t0.38\t0"));
}

TEST(Bot, PlaysEachLevelItsRunsAndStaysFinishedAfterSkippingTheLast) {
    installBoth(smallLevel("8"), allClearLevel("9"));
    Driver game({.failOnErrors = false});
    const ExpectedErrors skipped;
    beforeEachScene([] {
        const Ref<AIGame> bot = Object::create("AIGame")->add<AIGame>();
        bot->MapID = 8;
        bot->MapEndID = 9;
        bot->AIRunCount = 2;
    });
    game.run("intro 8");
    game.waitUntil(AIGame::hasFinished, "the last run", 600);

    // Once finished, the bot must not start another scene, even though its last level was skipped.
    const int loads = scenes::loadCount();
    game.wait(2);
    EXPECT_EQ(scenes::loadCount(), loads);
    // A heading, two runs and the averages.
    EXPECT_EQ(split(files::read(dataFolder::path() / "AIExportFile/8.txt"), '\n').size(), 4);
    EXPECT_FALSE(std::filesystem::exists(dataFolder::path() / "AIExportFile/9.txt"));
}

TEST(Bot, ABoardWithoutAMoveIsDealtAgain) {
    // No swap lines up three zeros here, but a new deal such as 0 0 1 0 1 can be won by swapping
    // squares 2 and 3.
    EXPECT_TRUE(botWinsAlone("0 1 0 1 0"));
}

TEST(Bot, ABoardThatNoDealCanMendEndsTheRunAsLost) {
    // Three different pieces make no match in any order.
    EXPECT_FALSE(botWinsAlone("0 1 2"));
}

TEST(Bot, AutoplayWritesTheSameFilesForTheSameSeed) {
    installBoth(smallLevel("8"), smallLevel("9"));
    const std::filesystem::path root = files::temporaryBeside(std::filesystem::temp_directory_path() / "autoplay");
    for (const char* jobs : {"1", "2"})
        DriverMode::find("autoplay")
            ->run({.dataDir = root / jobs}, Arguments({"--levels", "8-9", "--runs", "2", "--jobs", jobs}));

    for (const char* file : {"AIExportFile/8.txt", "AIExportFile/9.txt"}) {
        EXPECT_EQ(split(files::read(root / "1" / file), '\n').size(), 4);
        // Compared byte for byte, so neither the order in which jobs finish nor their number may
        // show in a file.
        EXPECT_EQ(files::read(root / "1" / file), files::read(root / "2" / file));
    }
    std::filesystem::remove_all(root);
}

// The notes of every level hold the counts of such a batch exactly, as measured on any machine.
TEST(Bot, ABatchByDragsGivesTheSameRunsWhateverItsJobsAndItsLength) {
    installBoth(smallLevel("8"), smallLevel("9"));
    const auto play = [](int runs, int jobs) {
        Batch batch({}, {{.level = 8, .byDrags = true, .maxMoves = 40}, {.level = 9, .byDrags = true, .maxMoves = 40}},
                    runs);
        EXPECT_EQ(batch.play(jobs), 0);
        List<std::string> played;
        // Only the first three runs of each plan are compared, which lets a batch of five be
        // checked against one of three: a run must not depend on how many follow it.
        for (int plan = 0; plan < 2; ++plan)
            for (const BotRun& run : batch.runsOf(plan).first(3))
                played.add(fmt::format("{} {} {} {}", run.seed, static_cast<int>(run.outcome), run.needed, run.budget));
        return played;
    };
    const List<std::string> alone = play(3, 1);
    EXPECT_EQ(play(3, 3), alone);
    EXPECT_EQ(play(5, 2), alone);
}

TEST(Bot, TheDriversBotFollowsGuidedMovesAndWinsByDrags) {
    TestLevel level = smallLevel("test");
    // Five random rows and a fixed last one, where swapping squares 2 and 3 makes 5 5 5 6. The
    // guided pair names square 2 first, while the expected drag starts from square 3.
    level.pieces = TestLevel::randomPieces(6, 5) + "/ 5 5 6 5 . .";
    level.guided = {{2, 0}, {3, 0}};
    level.install();
    EXPECT_TRUE(Driver().run("level test\nbot win --trace").starts_with("swap 3 0 2 0\n"));
}

TEST(Bot, TheDriversBotReplaysASolutionAndReportsAWrongOneWithItsSeed) {
    Bundle::Texts texts = allClearLevel("test").texts();
    texts["test_solution"] = "2 0 3 0\n";
    LevelSource::use(Bundle(texts));
    Driver game({.seed = 77});
    EXPECT_EQ(game.run("level test\nbot"), "won after 1 moves\n");

    // Swaps two equal pieces, which makes no match, so the replay has to fail.
    texts["test_solution"] = "0 0 1 0\n";
    LevelSource::use(Bundle(texts));
    try {
        game.run("level test\nbot");
        ADD_FAILURE();
    } catch (const std::exception& failure) {
        // The message must carry the seed, so that the failing run can be repeated.
        EXPECT_TRUE(contains(failure.what(), "seed 77")) << failure.what();
    }
}
