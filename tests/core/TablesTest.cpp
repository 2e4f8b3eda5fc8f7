/*
 * Feeds small handwritten tables and the shipped ones to the table loaders, and checks the parsed
 * rows, the error messages and the values written to preferences. The loaders read from the shared
 * bundle GameTables::configurationAB, so a test replaces that bundle before it calls one. The last
 * tests copy the shipped content into the data folder, plant faults there and expect the content
 * check to report exactly those.
 */
#include <gmock/gmock.h>

#include "core/DataLoader.h"
#include "core/tables/Table.h"
#include "core/tables/TableCheck.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Files.h"
#include "engine/base/Text.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Replaces the entire bundle, so any table other than the given one counts as missing until the
// next call.
void useTable(const std::string& name, const std::string& text) {
    GameTables::configurationAB = Bundle(Bundle::Texts{{name, text}});
}

// Keys are file names without folder and extension, such as Room for Room.txt, which is how the
// loaders ask for them. The path is relative to the working directory.
Bundle::Texts shippedTables() {
    Bundle::Texts texts;
    for (const fs::path& file : files::under("content/tables", ".txt")) texts[file.stem()] = files::read(file);
    return texts;
}

}  // namespace

TEST(Tables, OnlyRowsThatALineFeedEndsAreRead) {
    // The byte order mark and the space before 1 are skipped, the carriage return inside the name
    // is removed to give house, the extra column is ignored, and +2 is read as 2 with an empty
    // name. The row with 3 has no line feed and is dropped, so two rows remain.
    useTable("Scene", "\xEF\xBB\xBF 1\tho\ruse\textra\r\n+2\t\n3\tlost");
    const List<SceneConfig> scenes = SceneConfigUtils::SceneLoad();
    ASSERT_EQ(scenes.size(), 2);
    EXPECT_EQ(scenes[0].Name, "house");
    EXPECT_EQ(scenes[1].Id, 2);
}

TEST(Tables, AFaultNamesTableRowAndColumn) {
    // Messages count rows from 1 and columns from 0. In order, the cases are a number with a
    // letter behind it, an empty item between two underscores, a missing column, a blank line, and
    // a table name that differs in case only.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"RewardConfig", "1\t5\n12a\t5\n", "table RewardConfig, row 2, column 0: \"12a\""},
        {"RewardConfig", "1\t5__6\n", "table RewardConfig, row 1, column 1"},
        {"RewardConfig", "1\n", "table RewardConfig, row 1, column 1"},
        {"RewardConfig", "1\t5\n\n", "table RewardConfig, row 2, column 0"},
        {"rewardconfig", "1\t5\n", "table RewardConfig is missing"}};
    for (const auto& [name, text, message] : cases) {
        useTable(name, text);
        // The loader is passed uncalled; the matcher calls it and inspects what it throws.
        EXPECT_THAT(RewardConfigUtils::RewardLoad, testing::ThrowsMessage<TableError>(HasSubstr(message)));
    }
}

TEST(Tables, ABadTableStopsItsStepAndKeepsTheOldLists) {
    Bundle::Texts texts = shippedTables();
    // The added row ends after its second column, which makes Room unreadable while the other
    // tables stay intact.
    texts["Room"] += "15\tshort\n";
    GameTables::configurationAB = Bundle(texts);
    GameTables::MyRoomData = {{.Id = 77}};
    EXPECT_THROW(GameTables::loadHomeTables(), TableError);
    // The rewards are filled although the step failed, whereas the rooms keep the row with Id 77:
    // a list is replaced only once its table has been read in full.
    EXPECT_FALSE(GameTables::MyRewardData.empty());
    EXPECT_EQ(GameTables::MyRoomData.first().Id, 77);
    EXPECT_TRUE(GameTables::MyData.empty());
}

TEST(Tables, MarkersForNoneAndTrailingTabsAreUnderstood) {
    // One load fills two views of the row: Unlock turns -1 into an empty list, while the task list
    // in MyTaskDataMap keeps the -1 as an item.
    useTable("TaskAnalysis", "1\tfirst\ti\t1\t-1\t-1\t-1\t-1\t-1\t1\tnull\n");
    const TaskAnalysis task = TaskAnalysisUtils::TaskAnalysisLoad().first();
    EXPECT_THAT(task.Unlock, IsEmpty());
    EXPECT_THAT(GameTables::MyTaskDataMap.at(1).task, ElementsAre(-1));

    useTable("FurnitureZujian", "lamp\t3\t1\t2\t3\t4\t\tx\tx\tx\tx\tx\t1\t0\told\n");
    EXPECT_EQ(FurnitureZujianUtils::FurnitureZujianLoad().first().is_click, 1);

    // A comma separates entries and an underscore the parts of one. The entry 0 means none and
    // stays empty but keeps its place, so 2_60 is found at index 1 with a Time of 60.
    useTable("LimitedTimeProp", "1\t0,2_60\n");
    const auto entries = TimeLimitedRewardConfigUtils::RewardLoad().first().Reward;
    EXPECT_FALSE(entries[0]);
    EXPECT_EQ(entries[1].value().Time, 60);

    // The tab at the end adds no item, but the 0 in the middle is a value and stays.
    useTable("ShouCai", "1\t5\t0\t3\t\n");
    EXPECT_THAT(ShouCaiConfigUtils::ShouCaiLoad().first().JiangLIList, ElementsAre(5, 0, 3));

    // Unlike the Scene table, this one accepts a last row without a line feed, so 7 is read.
    useTable("MapGuide", "3\t\r\n7\t12");
    EXPECT_EQ(MapGuideInfoUtils::MapGuideInfoLoad().last().Id, 7);
}

TEST(Tables, ADialogueScriptListsWhoComesAndGoes) {
    // The first row carries the number of the script and holds no speech. In the column of those
    // who appear, commas separate the characters and underscores split name, offset and side; null
    // gives an empty list.
    useTable("Duihua7",
             "7\tnote\n"
             "左\tAnn\tHello\t2\t-40.5\t3\tAnn_-200_左,Bo_90_右\tnull\t0\tnull\n"
             "右\tBo\tBye\t0\t9999\t3\tnull\tAnn,Bo\t1\tbye\n");
    const DialogueConfig script = DialogueConfigUtils::DialogueLoad("7");
    EXPECT_THAT(script.DuiBai, ElementsAre("Hello", "Bye"));
    // 9999 in the table is the marker that becomes stayPut.
    EXPECT_THAT(script.PosOffset, ElementsAre(-40.5f, DialogueConfig::stayPut));
    EXPECT_EQ(script.Appear[0][1].offset, 90);
    EXPECT_THAT(script.Appear[1], IsEmpty());
    EXPECT_THAT(script.Disappear, ElementsAre(IsEmpty(), ElementsAre("Ann", "Bo")));

    // A script with its heading row but no lines of speech is refused.
    useTable("Duihua7", "7\n");
    EXPECT_THROW(DialogueConfigUtils::DialogueLoad("7"), TableError);
}

TEST(Tables, LevelProgressAndRoomSkinsAreStored) {
    useTable("JiubaMap", "1\t50\t1\tgoal\t1_2\tQWA\n2\t60\t0\tgoal\t3\t\n");
    const LevelSet levels = PlatUtils::JiubaMapLoad();
    levels[0]->Stars = 3;
    levels[1]->Locked = true;
    PlatUtils::MapSave(levels);
    // Four values are stored per level, each followed by a comma. The first level gives False for
    // not locked, its 3 stars and the 50 from the table; the second gives True, 0 and 60.
    EXPECT_EQ(prefs::getString("MAPDATA"), "False,3,50,2,True,0,60,2,");

    GameTables::MyScenecig = {{1}, {2}};
    // The number of rooms per scene comes from this list, in whatever order the rows stand: one
    // room for scene 1 and two for scene 2.
    GameTables::MyRoomData = {{.Sceneid = 2}, {.Sceneid = 1}, {.Sceneid = 2}};
    SceneConfigurationUtils::SceneConfigurationSave({{1, {}}, {2, {1, 4}}});
    // Rooms are counted from 0 in the key, so Scene2_1 is the second room of scene 2. Scene 1 was
    // saved without skins, yet its one room loads as 1, hence 1E before 1_4E.
    EXPECT_EQ(prefs::getInt("Scene2_1"), 4);
    const List<SceneConfiguration> scenes = SceneConfigurationUtils::SceneConfigurationLoad();
    EXPECT_EQ(scenes[0].ToSaveString() + scenes[1].ToSaveString(), "1E1_4E");
}

TEST(ShippedTables, LoadFromThePackagedBundleAndWithCrLf) {
    DataLoader::loadWithoutScene();
    EXPECT_EQ(DataLoader::MyData.size(), 104);
    EXPECT_EQ(DataLoader::player.Unlocklevel, 1);
    // The last cell of a row is the one a leftover carriage return would stick to, so it is
    // compared after the line ends are changed.
    const std::string lastCell = DataLoader::MyTaskData.last().effect;

    Bundle::Texts texts = shippedTables();
    for (auto& [name, text] : texts) text = replace(text, "\n", "\r\n");
    GameTables::configurationAB = Bundle(texts);
    GameTables::loadLaunchTables();
    GameTables::loadHomeTables();
    EXPECT_EQ(DataLoader::MyTaskData.last().effect, lastCell);
}

TEST(ShippedTables, AdvertRewardsHoldWhatTheirButtonsPromise) {
    DataLoader::loadWithoutScene();
    // Row numbers start at 1 and list indexes at 0, hence the subtraction.
    EXPECT_THAT(DataLoader::MyRewardData[28 - 1].Reward, testing::Each(0));
    for (const auto& [reward, entry] : {std::pair{29, 0}, {30, 1}, {79, 6}}) {
        // The amount in the TimedReward slot is itself a row number, of the table of time-limited
        // rewards. The entry at the given index of that row must be filled.
        const int timed = DataLoader::MyRewardData[reward - 1].amount(RewardSlot::TimedReward);
        EXPECT_TRUE(DataLoader::MyTimeLimitedRewardData[timed - 1].Reward[entry]) << reward;
    }
}

TEST(ShippedTables, PassTheCheckWhichFindsEachPlantedFault) {
    // Faults are planted in a copy, so the shipped files stay as they are.
    const fs::path content = dataFolder::path();
    for (const char* folder : {"tables", "dialogue"})
        fs::copy(fs::path("content") / folder, content / folder, fs::copy_options::recursive);
    ContentReport clean;
    checkTables(content, clean);
    // The untouched copy must pass first; otherwise the faults found later could not be put down
    // to the planted ones.
    ASSERT_THAT(clean.faults(), IsEmpty());

    // Two faults in one file: row 9999 does not exist among the rewards, and the last row lacks
    // its line feed. The check must go on after the first.
    files::write(content / "tables/DailySign_Seven.txt", "a\t1\nb\t9999\nc\t1");
    files::write(content / "tables/Scene.txt", "x\thouse\n");
    files::write(content / "tables/VelloqPayChannel.txt", "a1471\n");
    files::write(content / "dialogue/Duihua9999.txt", "9999\n左\tNobody\tHi\t0\t0\t1\tnull\tnull\t0\tnull\n");
    ContentReport planted;
    checkTables(content, planted);
    // The matcher accepts any order but no extra entries, so a broken table must not cause further
    // reports about tables that refer to it.
    EXPECT_THAT(planted.faults(),
                testing::UnorderedElementsAre(HasSubstr("DailySign_Seven.txt:2: RewardConfig has no row 9999"),
                                              HasSubstr("DailySign_Seven.txt:3: no line feed"),
                                              HasSubstr("Scene.txt:1: table Scene, row 1, column 0"),
                                              HasSubstr("VelloqPayChannel.txt"),
                                              HasSubstr("Duihua9999.txt:2: JueSe has no \"Nobody\"")));
}

TEST(ShippedTables, ALevelRowNeedsCoinsWordsBackgroundsACharacterAndAKind) {
    const fs::path content = dataFolder::path();
    for (const char* folder : {"tables", "dialogue"})
        fs::copy(fs::path("content") / folder, content / folder, fs::copy_options::recursive);
    std::string map = files::read(content / "tables/Map.txt");
    // The text searched for is 11 characters long, and the replacement changes just the 0 to 5. If
    // the shipped table no longer held such a row, find would return npos and replace would throw,
    // so the test fails loudly.
    map.replace(map.find("\t1\t0\t-1\t-1\n"), 11, "\t1\t5\t-1\t-1\n");
    files::write(content / "tables/Map.txt", map);
    // One row with four faults: no coins, an empty goal, background 9 and an empty character.
    // Background 9 leads to the sprites 2 * 9 - 2 = 16 and 17.
    files::write(content / "tables/JiubaMap.txt", "1\t0\t1\t\t9\t\n");
    files::write(content / "tables/DongTaiNanDu.txt",
                 "5\t3\t1,1,1,1,1,0,0,0\n44\t3\t1,1,1,1,1,0,0,0\n20\t6\t1,1,1,1,1,0,0,0\n20\t3\t1,1,1,1,1,0,0,0\n");
    ContentReport planted;
    checkTables(content, planted);
    EXPECT_THAT(planted.faults(),
                testing::UnorderedElementsAre(
                    HasSubstr("Map.txt:1: the kind of a level is 0, 1"),
                    HasSubstr("JiubaMap.txt:1: a level pays at least one coin"),
                    HasSubstr("JiubaMap.txt:1: a level needs its goal in words"),
                    HasSubstr("JiubaMap.txt:1: background 9 needs the sprites SP/PlayBackground/16 and 17"),
                    HasSubstr("JiubaMap.txt:1: JueSe has no \"\""), HasSubstr("DongTaiNanDu.txt:1: no level below 8"),
                    HasSubstr("DongTaiNanDu.txt:2: no level below 8"),
                    HasSubstr("DongTaiNanDu.txt:4: the rows of a level need more failures")));
}
