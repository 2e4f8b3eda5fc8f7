/*
 * Drives the story through the real home scene: a test stores a player with some tasks done,
 * enters the home, starts the next task, taps its talk and effects through, and checks the panels,
 * the stars and the open tasks. The player, the data tables and the home are reached as globals,
 * so state that a test wants to start from is saved before the home is entered. Entering the home
 * again in mid-test stands for quitting and starting anew, and shows what had been saved. Two
 * dialogue tests look closer, at who leaves the scene and at how text is broken into lines.
 */
#include <gmock/gmock.h>

#include "core/screen/Cover.h"
#include "core/tables/Table.h"
#include "drive/Home.h"
#include "drive/Story.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "story/StoryRows.h"
#include "story/dialogue/HouseCast.h"
#include "story/dialogue/StoryRunner.h"
#include "story/dialogue/TaskDuihuaCtrl.h"
#include "story/effects/FurnitureShow.h"
#include "story/house/HouseFurniture.h"
#include "story/house/RoomBtnObj.h"
#include "story/tasks/AwardPanels.h"
#include "story/tasks/TaskFlow.h"
#include "support/ExpectedErrors.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// No guide runs at this level.
constexpr int quietLevel = 9;

// Looked up anew at each call, so no test holds on to a player from before a home was entered.
Player& player() {
    return DataLoader::player;
}

// With `tasksDone` 2 the next task is 3. The stars are set after the player is stored, so they
// need a save of their own before the home is entered.
void enterWith(Driver& game, int tasksDone, int stars) {
    storePlayerAt(quietLevel, tasksDone);
    player().star = stars;
    story::save();
    enterHome(game);
}

// The panel comes up by itself after a task, so its being active marks the task's end.
void awaitPanel(Driver& game) {
    game.waitUntil([] { return home().MissionUI->active(); }, "the task panel", 3);
}

// Returns only with the panel open again, so calls can follow one another, each playing the next
// task. `skip` goes on to the playing of the talk.
void playTask(Driver& game, bool skip = false) {
    startNextTask(game);
    playStoryOut(game, skip);
    awaitPanel(game);
}

// Asks for the whole chain of parents: "1/biack" counts as hidden too when only "1" has been
// switched off.
bool dustIsShown(const std::string& path) {
    return home().furniture().OldFurniture->at(path)->activeInTree();
}

// Ids count from 1 and the list from 0, so task 7 is at index 6. It is a reference into the shared
// table: a test that writes to it changes the content the game plays.
TaskAnalysis& taskRow(int id) {
    return DataLoader::MyTaskData[id - 1];
}

}  // namespace

TEST(Story, TheOpeningTalkEndsInTheFirstLevel) {
    Driver game;
    game.run("house\nwait 1");
    // The bound of 200 taps ends the loop even if the talk never leads to a task.
    for (int taps = 0; !DataLoader::Data->IsInTask && taps < 200; ++taps) game.run("tap 540 960\nwait .4");
    game.run("until Talking");
    playStoryOut(game, false);
    game.run("until scene PlayScene");
    EXPECT_THAT(player().Mission, ElementsAre(1));
}

TEST(Story, TheGuidedFirstTasksOpenAndCleanTheLivingRoomForGood) {
    Driver game;
    // Opens the panel, then tries both ways out of it, the back key and a tap outside; the panel
    // must still be there.
    game.run("house 6\nwait 2\ntap bottomIcon/Mission\nwait 1\nback\ntap 540 100\nwait 1");
    EXPECT_TRUE(home().MissionUI->active()) << "the first task is forced";
    EXPECT_TRUE(dustIsShown("1/biack"));
    playTask(game);
    EXPECT_FALSE(dustIsShown("1/biack"));
    EXPECT_TRUE(dustIsShown("1"));
    playTask(game);
    EXPECT_FALSE(dustIsShown("1"));

    // The home is built again here, so the checks below are on what was saved and not on objects
    // left over from play.
    enterHome(game);
    EXPECT_EQ(player().star, 3);
    EXPECT_THAT(player().Mission, ElementsAre(3));
    EXPECT_FALSE(dustIsShown("1"));
    EXPECT_TRUE(dustIsShown("2/biack"));
}

TEST(Story, TheCleaningBroomStandsOnEachPointAtItsStroke) {
    Driver game;
    game.run("house 6\nwait 2\ntap bottomIcon/Mission\nwait 1\nback\ntap 540 100\nwait 1");
    playTask(game);
    startNextTask(game);
    game.waitUntil([&] { return game.isShown("Jimaotan(Clone)"); }, "the broom");
    const Ref<Object> broom = game.find("Jimaotan(Clone)");
    // Each record is a point. The broom is compared with points 1 to 3, not with point 0, so there
    // must be at least four records.
    const List<Vec2> path =
        tables::records("RoomEffect1", [](const TableRow& row) { return Vec2(row.integer(0), row.integer(1)); });
    ASSERT_GE(path.size(), 4);
    for (int stroke = 1; stroke <= 3; ++stroke) {
        // The waits add up from the broom's appearance: stroke 1 is checked after .5 seconds,
        // stroke 2 after 1 and stroke 3 after 1.5, each within one unit of its point.
        game.wait(0.5f);
        EXPECT_NEAR(glm::distance(Vec2(broom->localPosition()), path[stroke]), 0, 1) << "stroke " << stroke;
    }
}

TEST(Story, AFurnitureTaskShowsThePieceFliesItInAndTalks) {
    Driver game;
    enterWith(game, 2, 1);
    const int lamp = story::task(3).FurnitureId;
    startNextTask(game);
    // Five seconds without a tap: the piece stays on show and is not yet the player's. The tap
    // that follows is what hands it over.
    game.run("until JiajuGetEffect/Stand/LivingLamp(Clone)\nwait 5");
    EXPECT_FALSE(player().FurnitureGet.contains(lamp));
    EXPECT_FALSE(home().Top->active());

    game.run("tap 540 960\nuntil Furniture/LivingLamp(Clone)\nuntil Talking");
    EXPECT_TRUE(player().FurnitureGet.contains(lamp));
    EXPECT_EQ(game.text("Talking/Name"), "阿川:");
    game.run("wait .3\ntap 540 960\ntap 540 960\nwait .1");
    EXPECT_EQ(game.text("Talking/Name"), "小满:") << "the second tap came too soon to count";

    playStoryOut(game, false);
    awaitPanel(game);
    EXPECT_EQ(game.text("MissionUI//4/Name"), "铺上地毯");
    EXPECT_EQ(player().star, 0);
}

TEST(Story, TooFewStarsPayNothingAndLeadToTheLevel) {
    Driver game;
    enterWith(game, 13, 0);
    // With 13 tasks done and no star, asking for task 14 leads to the level. Task 14 must stay
    // open, with nothing marked as chosen.
    game.run("task\nuntil scene PlayScene");
    EXPECT_EQ(player().star, 0);
    EXPECT_EQ(player().CompleteTaskId, Player::noTask);
    EXPECT_THAT(player().Mission, ElementsAre(14));
}

TEST(Story, ThePanelLeadsToTheLevelPopUpEveryTime) {
    Driver game;
    game.run("house 16 15\nwait 1");
    // `Story/Play` comes twice, so that a button is also tried again after the pop-up it led to
    // was closed. With 15 tasks done the open task is 16, hence the first path.
    for (const char* button : {"MissionUI//16/Button", "Story/Play", "Story/Play"}) {
        game.run(fmt::format("tap bottomIcon/Mission\nwait 1\ntap {}\nwait 2.5", button));
        ASSERT_TRUE(home().PopUpUIObj->active()) << button;
        EXPECT_FALSE(home().MissionUI->active());
        game.run("back\nwait 2");
    }
}

TEST(Story, TheTaskIconWaitsWhileThePanelLeadsToTheLevel) {
    // The panel's backdrop goes after .4 seconds, the panel after .5, and the level button is tapped after .71.
    constexpr std::pair<const char*, const char*> tapsBeforeTheIcon[] = {
        {"Story/Play", ".4"}, {"Story/Play", ".55"}, {"MissionUI//16/Button", ".4"}};
    Driver game;
    game.run("house 16 15\nwait 1");
    // At .4 the panel is still there while its backdrop goes. At .55 the panel has gone but the
    // level button has not been tapped yet, so the icon seems free; its tap must not bring the
    // panel back.
    for (const auto& [button, seconds] : tapsBeforeTheIcon) {
        const std::string taps = fmt::format("{} then the task icon after {} seconds", button, seconds);
        game.run(fmt::format("tap bottomIcon/Mission\nwait 1\ntap {}\nwait {}\ntap bottomIcon/Mission\nwait 2.5",
                             button, seconds));
        ASSERT_TRUE(home().PopUpUIObj->active()) << taps;
        EXPECT_FALSE(home().MissionUI->active()) << taps;
        game.run("back\nwait 2");
        EXPECT_FALSE(home().Pause_UI->active()) << "nothing is left dimming the home after " << taps;
    }
}

TEST(Story, TheBackdropTakesTapsOnlyOnceThePanelHasComeInAndNotAsItGoes) {
    Driver game;
    game.run("house 16 15\nwait 1\ntap bottomIcon/Mission\nwait 0.1");
    Cover& backdrop = Cover::of(home().Pause_UI);
    EXPECT_FALSE(backdrop.takesTaps()) << "as the panel comes in";
    game.run("wait 0.3");
    EXPECT_TRUE(backdrop.takesTaps()) << "once it has come in";

    // Closed before its backdrop would start to take taps: the open's wish comes too late.
    game.run("wait 1.5\nback\nwait 1.5\ntap bottomIcon/Mission\nwait 0.1\nback\nwait 0.35");
    // Asserted first, since a backdrop that had already gone would say nothing about one on its
    // way out.
    ASSERT_TRUE(home().Pause_UI->active());
    EXPECT_FALSE(backdrop.takesTaps()) << "as the panel goes";
}

TEST(Story, OnlyTheFirstOfTwoQuickTapsInThePanelCounts) {
    Driver game;
    game.run("house 20 3\nwait 1");
    const int stars = player().star;
    // Each order leaves its own trace. Here `Story/Play` comes first: the level's pop-up opens and
    // no star is paid. In the second round the task's button comes first: a star is paid and no
    // pop-up opens.
    game.run("tap bottomIcon/Mission\nwait 1\ntap Story/Play\ntap MissionUI//4/Button\nwait 3");
    EXPECT_TRUE(home().PopUpUIObj->active());
    EXPECT_EQ(player().star, stars);

    game.run("back\nwait 2\ntap bottomIcon/Mission\nwait 1\ntap MissionUI//4/Button\ntap Story/Play\nwait 3");
    EXPECT_FALSE(home().PopUpUIObj->active());
    EXPECT_EQ(player().star, stars - 1);
}

TEST(Story, ClosingTheAwardPanelCallsOffAChosenTask) {
    Driver game;
    enterWith(game, 2, 1);
    game.run("tap bottomIcon/Mission\nwait 1\ntap MissionUI//3/Button\nwait 1");
    // The award panel is made here instead of being reached by play. The two seconds after its
    // closing give a task that was not called off time to go on and take the star.
    Object::create("MissionAward")->add<MissionAward>()->CloseMissionAward();
    game.wait(2);
    EXPECT_EQ(player().star, 1);
    EXPECT_EQ(home().StarText->text, "1");
    EXPECT_EQ(player().CompleteTaskId, Player::noTask);
    EXPECT_FALSE(home().EntireTaskIng);
}

// The parameter says whether the talks are skipped.
class WholeStory : public testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(ReadOrSkipped, WholeStory, testing::Bool());

TEST_P(WholeStory, PlaysToItsLastTask) {
    constexpr int tasks = 104;
    Driver game;
    // There are as many stars as tasks, and none may be left at the end: the whole story costs
    // exactly 104.
    enterWith(game, 0, tasks);
    for (int done = 1; done <= tasks; ++done) {
        playTask(game, GetParam());
        // These are assertions that stop the test, as each later task builds on the state this one
        // leaves.
        ASSERT_EQ(player().CurMission.size(), done);
        ASSERT_TRUE(home().Top->active()) << done;
        // Must be hidden after tasks 1 to 103 and shown after task 104.
        ASSERT_EQ(game.isShown("JingQingQiDai"), done == tasks);
    }
    EXPECT_EQ(player().star, 0);
    EXPECT_FALSE(home().Is_HasFinishTalk);
    EXPECT_EQ(home().NpcList.size(), 12);
    for (const RegionConfig& region : DataLoader::MyRegionData) {
        EXPECT_TRUE(RoomBtnObj::RoomLocked(0, region.roomId));
        for (int id : region.furniturename) EXPECT_TRUE(home().furniture().piece(id)->child(0)->activeInTree()) << id;
    }
}

TEST(Story, QuittingAtAnyMomentLosesNothingAndChargesOnce) {
    Driver game;
    // A purchase, and the task that leads into the next chapter's opening talk.
    for (int task : {7, 18}) {
        bool ranToItsEnd = false;
        // Each round plays the same task from a fresh save and quits three taps later than the
        // last: after 0, 3, 6 and so on, until a round sees the task through to its end.
        for (int moments = 0; !ranToItsEnd; moments += 3) {
            SCOPED_TRACE(fmt::format("task {}, quit after {} moments", task, moments));
            storePlayerAt(quietLevel, task - 1);
            player().star = 3;
            story::save();
            enterHome(game);
            startNextTask(game);
            for (int i = 0; i < moments && !ranToItsEnd; ++i) {
                tapStoryOn(game, false);
                ranToItsEnd = player().CurMission.contains(task);
            }
            // Read from the save and not from memory, as only the save outlives the quit. The
            // player began with 3 stars, so 2 means that the charge was saved.
            const bool paid = PlayerUtils::Load().star == 2;

            enterHome(game);
            // Plays out whatever the new start takes up again, so the checks below see a home at
            // rest.
            playStoryOut(game, true);
            game.wait(1);
            // Star, task and furniture must agree. For task 7, a quit before the charge leaves 3
            // stars, task 7 open and no piece; one after it leaves 2 stars, task 8 open and the
            // piece owned, with no second charge.
            ASSERT_EQ(player().star, paid ? 2 : 3);
            ASSERT_THAT(player().Mission, ElementsAre(paid ? task + 1 : task));
            ASSERT_EQ(player().FurnitureGet.contains(story::task(task).FurnitureId), paid);
            ASSERT_TRUE(player().is_comp_EndDB && player().is_comp_NewDB && !home().Is_HasFinishTalk);
            ASSERT_TRUE(home().Top->active());
        }
    }
}

TEST(Story, ADialogueCutShortPlaysAtTheNextStart) {
    Driver game;
    enterWith(game, 0, 1);
    game.run("task\nuntil Talking");
    const std::string firstLine = game.text("Talking/Text");
    // Entered again while the first line is up; the same line must come back, so the talk starts
    // from its beginning.
    enterHome(game);
    game.run("until Talking");
    EXPECT_EQ(game.text("Talking/Text"), firstLine);
}

TEST(Story, APurchaseWithoutADialogueStillOpensItsFollowUp) {
    Driver game;
    enterWith(game, 6, 1);
    // Without a closing talk, the opening of task 8 cannot hang on one being played.
    taskRow(7).End_Dialogue = story::none;
    playTask(game);
    EXPECT_THAT(player().Mission, ElementsAre(8));
}

TEST(Story, ATaskWaitsForAllItsPrerequisites) {
    Driver game;
    enterWith(game, 8, 3);
    // The open tasks after playing 9, 10 and 11 in turn. Task 9 opens both 10 and 11; after 10
    // alone, 12 is still missing, and it comes only once 11 is done too.
    for (const List<int>& open : {List<int>{10, 11}, List<int>{11}, List<int>{12}}) {
        playTask(game, true);
        EXPECT_EQ(player().Mission, open);
    }
}

TEST(Story, AnEmptyTaskListIsRepaired) {
    Driver game;
    // The list is rebuilt from the tasks done: after 9 both 10 and 11 are open, after 10 only 11,
    // as 12 waits for both.
    for (const auto& [done, open] : {std::pair{10, List<int>{11}}, {9, List<int>{10, 11}}}) {
        storePlayerAt(quietLevel, done);
        player().Mission.clear();
        story::save();
        enterHome(game);
        game.wait(1);
        EXPECT_EQ(player().Mission, open);
    }
}

TEST(Story, BrokenContentIsNamedAndTheTaskStillEnds) {
    // Two things would fail the test on a logged error: the general check, held off by this
    // collector, and the driver, held off by its option.
    ExpectedErrors logged;
    Driver game({.failOnErrors = false});
    enterWith(game, 0, 3);
    taskRow(1).effect = "跳舞";
    taskRow(1).End_Dialogue = 998;
    taskRow(2).RoomId = 6;
    // The task is held both in the map and in the list, so both copies get the missing dialogue.
    DataLoader::MyTaskDataMap[3].Start_Dialogue = taskRow(3).Start_Dialogue = 999;
    for (int next : {2, 3}) {
        playTask(game);
        EXPECT_TRUE(home().Top->active());
        EXPECT_THAT(player().Mission, ElementsAre(next));
    }
    // The errors must come in this order with no others between them. Only tasks 1 and 2 are
    // played; the last error is from the opening talk of task 3, which is asked for once task 2
    // has ended.
    EXPECT_THAT(logged.errors, ElementsAre(HasSubstr("跳舞"), HasSubstr("Duihua998"), HasSubstr("RoomEffect6"),
                                           HasSubstr("Duihua999")));
}

TEST(Dialogue, TheNamedCharacterLeaves) {
    // The cast joins the house in story order, so a member's place in the cast list is not fixed: with six tasks
    // done 鲁师傅 is the third to have joined, though the fourth in the role table.
    struct Case {
        int tasksDone;
        const char* leaver;
        const char* stays;
    };
    for (const Case& scene : {Case{16, "小满", "阿川"}, Case{6, "鲁师傅", "小满"}}) {
        SCOPED_TRACE(scene.leaver);
        Driver game;
        enterWith(game, scene.tasksDone, 0);
        // A copy, so the dialogue set on it does not reach the table. Both cases play dialogue 16,
        // whatever task comes next.
        TaskAnalysis task = story::task(scene.tasksDone + 1);
        task.Start_Dialogue = 16;
        home().story().GointoTask(task, true);
        DialogueConfig& script = DataLoader::Data->TaskDuibai;
        // The script already sends 小满 away. For another leaver it is changed after it was loaded:
        // he joins those who appear first, and the exit at index 3 becomes his alone.
        if (std::string_view(scene.leaver) != "小满") {
            script.Appear.first().add({.name = scene.leaver, .offset = 300, .facing = DialogueConfig::facingLeft});
            script.Disappear[3] = {scene.leaver};
        }
        // Tapped on until the index is 4, past the exit at 3.
        const TaskDuihuaCtrl& dialogue = *TaskDuihuaCtrl::task;
        while (dialogue.index < 4) tapStoryOn(game, false);
        const Ref<Object> leaver = home().cast().characterNamed(scene.leaver);
        const Ref<Object> other = home().cast().characterNamed(scene.stays);
        // Someone who has left is scaled to 0 across, while one who stays keeps the full scale.
        game.waitUntil([&] { return leaver->localScale().x == 0; }, "the exit", 2);
        EXPECT_EQ(other->localScale().x, HouseCast::personScale);
    }
}

// Lengths count characters, not bytes. A break comes only where more text follows: three
// characters get none, and six get one, not two.
TEST(Dialogue, TextBreaksAfterEveryFullLine) {
    EXPECT_EQ(TaskDuihuaCtrl::SplitDuibaiAsChar("一二三", 3), "一二三");
    EXPECT_EQ(TaskDuihuaCtrl::SplitDuibaiAsChar("一二三四", 3), "一二三\r\n四");
    EXPECT_EQ(TaskDuihuaCtrl::SplitDuibaiAsChar("一二三四五六", 3), "一二三\r\n四五六");
}

TEST(Story, ATaskPutsItsRoomBackInItsBaseSkin) {
    Driver game;
    storePlayerAt(quietLevel, 2);
    // The room gets another skin in the saved configuration before the home is entered, so that
    // the home is built with it.
    DataLoader::MySceneData.first().RoomList[0] = 2;
    SceneConfigurationUtils::SceneConfigurationSave(DataLoader::MySceneData);
    enterHome(game);
    EXPECT_TRUE(game.isShown("RoomEffect/FurnituresBuff_11"));
    playTask(game, true);
    EXPECT_FALSE(game.isShown("RoomEffect/FurnituresBuff_11"));
    // Loaded again, to show that the base skin was saved and not just put on screen.
    EXPECT_EQ(SceneConfigurationUtils::SceneConfigurationLoad().first().RoomList[0], RoomSkin::baseSort);
    EXPECT_THAT(player().FurnitureGet, Contains(story::task(3).FurnitureId));
}
