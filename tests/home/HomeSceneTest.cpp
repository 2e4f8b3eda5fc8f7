/*
 * Checks the home scene as a whole: how it starts from odd saves, how panels disable and release
 * it, how the activity column folds, and where the display sits on differing screens. The fixture
 * stores a player past the early guides, and enter() saves it and loads the home, so a change to
 * the player counts for the start only if made before that call. Two tests enter twice to see what
 * a fresh start makes of the state left behind. The sign-in days are worked out without a scene.
 */
#include "drive/Targets.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "home/DailyQueue.h"
#include "home/HomeFixture.h"
#include "home/hud/ActivityIcons.h"
#include "home/hud/HomeNotices.h"
#include "home/hud/HomeSprites.h"

using HomeSceneTest = HomeFixture;

TEST(HomeScene, ANewcomerArrivesWithFullEnergyAtLevelOne) {
    Driver game;
    enterHome(game);
    EXPECT_EQ(home().energy->text, "25");
    EXPECT_EQ(home().soap->text, "0");
    EXPECT_EQ(DataLoader::Data->Map_Level->text, "第 1 关");
}

TEST_F(HomeSceneTest, IndexesOutsideTheTablesDoNotStopTheStartUp) {
    enter();
    // The damage is done after a sound first entry; the second enter() saves the player's part of
    // it and loads the home over it.
    CameraMovement::is_popUp = true;
    CameraMovement::StarPointMoveIndex = 9999;
    player.CompleteTaskId = 9999;
    player.is_comp_EndDB = false;
    enter();
    game.wait(1);
    EXPECT_TRUE(home().enabled());
    EXPECT_FALSE(home().Is_HasFinishTalk);
    game.tap("Set_up");
}

TEST_F(HomeSceneTest, AQueuedTaskThatIsAlreadyOpenDoesNotStopTheStory) {
    enter();
    // Task 8 is the one already open; the saved list must hold it once, followed by 9.
    home().TaskIdList = {8, 9};
    home().Is_Task = home().FinishMission = true;
    game.wait(0.5f);
    EXPECT_FALSE(home().Is_Task);
    EXPECT_EQ(PlayerUtils::Load().Mission, (List<int>{8, 9}));
}

TEST_F(HomeSceneTest, ASkinTapHoldsFurtherSkinTapsForAFifthOfASecond) {
    enter();
    home().SkinClicking = true;
    game.wait(0.1f);
    EXPECT_TRUE(home().SkinClicking);
    game.wait(0.15f);
    EXPECT_FALSE(home().SkinClicking);
    EXPECT_EQ(home().skintime, CameraMovement::skinTapSeconds) << "the next tap waits as long";
}

TEST_F(HomeSceneTest, EveryPictureThatPanelsPickByNumberIsThere) {
    enter();
    const HomeSprites& sprites = home().sprites();
    const std::pair<const List<Sprite>*, int> lists[] = {
        {&sprites.FriendHead, 15},           {&sprites.sevendays, 7},    {&sprites.propsp, 12},
        {&sprites.ChengJuShouCaiJLImage, 7}, {&sprites.ShopCoinIcon, 6}, {&sprites.DaoJuImage, 4}};
    for (const auto& [list, size] : lists) {
        ASSERT_EQ(list->size(), size);
        for (int i = 0; i < size; ++i) EXPECT_TRUE((*list)[i]) << "entry " << i << " of " << size;
    }
    EXPECT_TRUE(sprites.LSclose && sprites.FSclose);
    EXPECT_NE(sprites.sevendays[0].name(), sprites.sevendays[6].name());
}

TEST_F(HomeSceneTest, EveryWayOfClosingTheSettingsRestartsTheHome) {
    enter();
    // The settings are closed by their button, by the back key and by a tap beside them, in turn,
    // and opening them again shows that the last way gave the home back.
    for (const char* close : {"tap SetGame/Back/Close", "back", "tap 20 1000"}) {
        game.run("tap Set_up\nwait 1\nexpect Setting");
        EXPECT_FALSE(home().enabled());
        game.run(std::string(close) + "\nwait 1\nexpect not Setting\nexpect not Pause_UI");
        EXPECT_TRUE(home().enabled() && DataLoader::enableclick) << close;
    }
}

// The nickname dialog hides the settings while it shows, so each of them must keep the home dimmed in turn.
TEST_F(HomeSceneTest, TheNicknameDialogAndTheSettingsItGivesBackStayDimmed) {
    enter();
    game.run("tap Set_up\nwait 1\ntap Buttons/Button (6)\nwait 1\nexpect PlayerName\nexpect Pause_UI");
    game.run("tap PlayerName/Back/nochange\nwait 1\nexpect Setting\nexpect Pause_UI");
    game.run("tap 20 1000\nwait 1\nexpect not Setting\nexpect not Pause_UI");
    EXPECT_TRUE(home().enabled() && DataLoader::enableclick);
}

TEST_F(HomeSceneTest, EveryNoticeGoesAwayEvenAfterTheSettingsWereClosed) {
    enter();
    game.run("tap Set_up\nwait 1\nback\nwait 1");
    HomeNotices& notices = home().notices();
    notices.BuyFurnitureLackOfStarOpen();
    game.run("wait 0.5\ntap 20 1000\nwait 1\nexpect not NoStar\nexpect not Pause_UI");
    notices.finishtestopen();
    game.run("wait 1\ntap finishtest//Close\nexpect not finishtest");
    notices.IllustrationUIShow();
    game.run("wait 1\ntap Illustration_UI//Close\nexpect not Illustration_UI");
    // Both notices are up together and leave by themselves: they still stand at 0.9 seconds and
    // are gone by 1.3.
    notices.showGate(20);
    notices.ShowRoomUnlock();
    game.run("wait 0.9\nexpect levelTishi\nexpect Notices/roomunlock");
    game.run("wait 0.4\nexpect not levelTishi\nexpect not Notices/roomunlock");
}

TEST_F(HomeSceneTest, TheFoldedBarIsRememberedAndUnfoldsOnlyWhatItHid) {
    enter();
    game.run("tap jiantou/jiantou\nexpect not Set_up");
    // The second entry loads the home anew, so the fold must come from what was remembered. Updata
    // was not showing before the fold, so unfolding must not bring it up.
    enter();
    game.run("expect not Set_up\ntap jiantou/jiantou\nexpect Set_up\nexpect not Updata");
}

TEST_F(HomeSceneTest, TheActivityColumnFoldsToTwoIcons) {
    enter();
    ActivityIcons& column = home().activityIcons();
    // The newcomer's welfare, and the icons of the activities that the stand-in lists.
    game.find("mengxin")->setActive(false);
    column.CheckHuoDongIconHide("mengxin");
    // Walks a copy of the children, so that nothing the column does when told of a hidden icon can
    // disturb the loop.
    for (const Ref<Object>& icon : List(game.find("HuoDongIcon")->children())) {
        if (!icon->active() || icon->name == "jiantou") continue;
        icon->setActive(false);
        column.CheckHuoDongIconHide(icon->name);
    }
    for (const char* name : {"pintu", "jiuba", "unknown", "paopao"}) column.HuoDongIconOpen(name);
    column.CheckHuoDongIconHide();
    // Three icons are open, one more than the folded column shows, so pintu waits behind the
    // arrow.
    game.run("wait 0.1\nexpect jiuba\nexpect paopao\nexpect not pintu\ntap HuoDongIcon/jiantou\nexpect pintu");

    game.find("jiuba")->setActive(false);
    column.CheckHuoDongIconHide("jiuba");
    game.run("expect not jiuba\nexpect pintu\nexpect not HuoDongIcon/jiantou");
}

TEST_F(HomeSceneTest, AFullActivityColumnShrinksToEndAboveTheMuseum) {
    enter();
    ActivityIcons& column = home().activityIcons();
    game.find("mengxin")->setActive(true);
    for (const char* name : {"pintu", "jiuba", "paopao", "dovvik", "laxin", "choujiang"}) column.HuoDongIconOpen(name);
    column.CheckHuoDongIconHide();
    game.run("wait 0.1\ntap HuoDongIcon/jiantou\nwait 0.5\nexpect HuoDongIcon/laxin");
    // The arrow is 84 pixels and the museum's button 140, before any shrinking.
    const float columnBottom = targets::screenPosition(*game.find("HuoDongIcon/jiantou")).y - 42;
    const float museumTop = targets::screenPosition(*game.find("bottomIcon/Museum")).y + 70;
    EXPECT_GT(columnBottom, museumTop);
}

TEST_F(HomeSceneTest, APopUpFreesTheSlotOnlyAfterItsFollowUp) {
    enter();
    const Ref<Object> panel = instantiate(loadTemplate("kit/Panel"), home().Top);
    home().TanChuangCunZai = true;
    bool takenDuringFollowUp = false;
    // The slot is still taken while afterClose runs. At 0.75 seconds the panel is hidden but the
    // slot still held, and by 0.85 it is free.
    home().TanChuKuangCloseAnim(panel, true, {.afterClose = [&] { takenDuringFollowUp = home().TanChuangCunZai; }});
    game.wait(0.75f);
    EXPECT_TRUE(takenDuringFollowUp && home().TanChuangCunZai && !panel->active());
    game.wait(0.1f);
    EXPECT_FALSE(home().TanChuangCunZai);
}

TEST_F(HomeSceneTest, APopUpKeepsItsOwnCloseTimeAndASlotThatItsReopeningTookBack) {
    enter();
    const Ref<Object> panel = instantiate(loadTemplate("kit/Panel"), home().Top);
    home().TanChuangCunZai = true;
    // The panel's own 0.3 seconds are over at 0.35, and a close must not free the slot once the
    // panel has been opened again.
    home().TanChuKuangCloseAnim(panel, true, {.seconds = 0.3f});
    game.wait(0.35f);
    EXPECT_FALSE(panel->active());
    // Opened again before the close has freed the slot: that close is no longer the last word.
    home().TanChuKuangOpenAnim(panel);
    game.wait(0.2f);
    EXPECT_TRUE(home().TanChuangCunZai);
}

TEST(SignDay, FollowsTheLastSignedDate) {
    const DateTime today(2027, 1, 8);
    // The expected day counts from 0. With the second day signed yesterday the third comes next,
    // which is index 2; signed today, nothing is due. An entry that is neither "0" nor a date
    // still counts as signed, so index 1 follows it.
    const struct {
        List<std::string> days;
        std::optional<int> next;
    } cases[] = {
        {{"", "2027-01-08", "0", "0", "0", "0", "0"}, 0},
        {{"2027-01-06", "2027-01-07", "0", "0", "0", "0", "0"}, 2},
        {{"2027-01-07", "2027-01-08", "0", "0", "0", "0", "0"}, std::nullopt},
        {{"garbled", "0", "0", "0", "0", "0", "0"}, 1},
        {{"1", "1", "1", "1", "1", "1", "2027-01-08"}, std::nullopt},
    };
    for (const auto& [days, next] : cases) {
        DailySign week = DailySign::fromDays(days);
        EXPECT_EQ(DailyQueue::nextSignDay(week, today), next) << days[0];
    }
    // A week whose seventh day was signed yesterday starts over at index 0, and its last entry is
    // cleared to "0".
    DailySign finished = DailySign::fromDays({"1", "1", "1", "1", "1", "1", "2027-01-07"});
    EXPECT_EQ(DailyQueue::nextSignDay(finished, today), 0);
    EXPECT_EQ(finished.Day_seven, "0");
}

namespace {

class HudFittingTest : public HomeFixture, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    HudFittingTest() : HomeFixture(options()) {}

    // Static, because it is called for the base class's argument before the fixture itself exists.
    static DriverOptions options() {
        DriverOptions sized;
        sized.size = {GetParam().first, GetParam().second};
        return sized;
    }
    static Vec2 placeOf(const Ref<Object>& object) { return Camera::main()->worldToScreen(object->position()); }
};

}  // namespace

TEST_P(HudFittingTest, TheHudKeepsToTheEdges) {
    enter();
    const Vec2 size = screen::size();
    EXPECT_NEAR(placeOf(home().bottomIcon).x, 29, 1);
    EXPECT_NEAR(placeOf(home().bottomIcon).y, 35, 1);
    // The distances are the same pixels on each screen and do not scale with it: MapBtn, 121 from
    // the right, stands at 419 on a width of 540 and at 1319 on 1440.
    EXPECT_NEAR(size.x - placeOf(home().MapBtn).x, 121, 1);
    EXPECT_NEAR(size.x - placeOf(home().LibaoIcon).x, 118, 1);
    EXPECT_NEAR(size.y - placeOf(home().gold).y, 98, 1);
}

TEST_P(HudFittingTest, TheLockOfTheRoomAboveKeepsClearOfTheCounters) {
    enter();
    const Ref<Object> lock = game.find("OldFurniture/3/biack/lock");
    ASSERT_TRUE(lock->activeInTree());
    const Rect padlock = worldRect(lock);
    for (const Ref<Object>& counter : home().gold->parent()->children()) {
        Rect clear = worldRect(counter);
        // Extends the counter's rectangle downwards by 20 screen pixels, turned into world units,
        // so the lock needs a gap and not only freedom from overlap.
        clear.min.y -= 20 * Camera::main()->unitsPerPixel();
        EXPECT_FALSE(clear.overlaps(padlock)) << counter->name;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, HudFittingTest,
                         testing::Values(std::pair{540, 960}, std::pair{1080, 2340}, std::pair{1440, 1920}));
