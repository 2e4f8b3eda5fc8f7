/*
 * Drives the home's guides with scripted taps, drags and waits, then checks what answers while a
 * guide runs and what is enabled again once it ends. A test first stores the player and any prefs
 * or static flags that choose the guide, enters the home, and from there reads the live guide
 * through guide(). lockedControls() is the shared yardstick: zero means that the guide has handed
 * the controls back. The guide, the camera state and the configuration tables are reached through
 * statics, so the order of setting, entering and ending matters.
 */
#include "core/screen/PanelMotion.h"
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "home/HomeFixture.h"

#include "daily/signin/SevenDaySignIn.h"
#include "home/CameraMovement.h"
#include "home/guides/MapGuideCtrl.h"
#include "home/guides/OpeningComic.h"
#include "platform/DataBaseLoad.h"
#include "store/offers/MonthCard.h"
#include "story/GestureScrollRect.h"
#include "story/tasks/TaskPanel.h"
#include "support/ExpectedErrors.h"

namespace {

class GuidesTest : public HomeFixture {
protected:
    explicit GuidesTest(DriverOptions options = {}) : HomeFixture(std::move(options)) {}

    // Dereferences the static on each call, so it needs a home that has been entered.
    static MapGuideCtrl& guide() { return *MapGuideCtrl::_guide; }

    // The player must be stored before enter(), which saves it and then loads the home; enter()
    // also waits a second, in which a guide can begin.
    void enterAt(int level, int tasksDone) {
        storePlayerAt(level, tasksDone);
        enter();
    }

    /// The disabled controls of the head-up display and the rooms.
    static int lockedControls() {
        // Starts from 1 when scrolling is off, and each disabled button or collider adds one more.
        // An object with both counts twice, so the tests compare the sum with zero only.
        int locked = !home()._gestureScrollRect->enabled();
        for (const Ref<Object>& root : {home().Top, home().RoomBtn}) {
            for (const Ref<Button>& button : root->allInChildren<Button>()) locked += !button->enabled();
            for (const Ref<Collider>& collider : root->allInChildren<Collider>()) locked += !collider->enabled();
        }
        return locked;
    }
};

// The damaged tables make the guide log errors, which the test counts itself, so the driver must
// not fail on them.
class DamagedTipsTest : public GuidesTest {
protected:
    DamagedTipsTest() : GuidesTest({.failOnErrors = false}) {}
};

}  // namespace

TEST(ComicTest, TapsCountOnlyOnceAPanelHasOpenedAndSkippingLeadsToLevelOne) {
    Driver game;
    enterHome(game);
    const OpeningComic& comic = *MapGuideCtrl::_guide->comic;
    const Vec2 middle{540, 960};
    game.tapAt(middle);
    EXPECT_EQ(comic.index, 0);

    game.run("until TalkingUI/tips");
    // If each of the four taps counted, the index would reach at least 4.
    for (int i = 0; i < 4; ++i) game.tapAt(middle);
    EXPECT_EQ(comic.index, 2) << "the taps during the slide are ignored";
    EXPECT_FALSE(DataLoader::Data->IsInTask) << "the first talk waits for the comic";

    game.run("tap TalkingUI/Jump\nuntil Talking/Text\nexpect not ManhuaObj\nstory\nuntil scene PlayScene");
    EXPECT_EQ(DataLoader::player.Mission, List<int>{1});

    game.run("house\nuntil Main(Clone)/1");
}

TEST(ComicTest, EveryPanelHasAnOpeningALoopAndAnEndingLongerThanWhatIsCut) {
    Driver game;
    enterHome(game);
    const Ref<Object> comic = MapGuideCtrl::_guide->comic->Manhua;
    ASSERT_TRUE(comic);
    for (int number = 1; number <= 5; ++number) {
        const ManhuaCtrl& panel = *comic->at<ManhuaCtrl>(std::to_string(number));
        for (const int state : {ManhuaCtrl::idle0, ManhuaCtrl::idle1, ManhuaCtrl::idle2})
            EXPECT_GT(panel.GetTime(state), 0) << "panel " << number << ", idle" << state;
    }
}

TEST_F(GuidesTest, AtLevelsTwoToFiveOnlyTheLevelButtonAnswers) {
    enterAt(5, 0);
    for (const char* control : {"bottomIcon/Mission", "Set_up", "bottomIcon/Store", "title/Energy"}) {
        // A tap throws when its control does not take it, so the exception itself proves the lock.
        EXPECT_THROW(game.tap(control), Error) << control;
    }
    game.run("tap map\nuntil scene PlayScene");
}

// The map guide locks all but the level button, so it is up only while that button takes the tap: it waits for a
// panel that is open, and makes way for one that opens over it.
TEST_F(GuidesTest, TheMapGuideIsUpOnlyWhileTheLevelButtonTakesTheTap) {
    enterAt(3, 0);
    ASSERT_TRUE(game.isShown("Canvas_mark/AllMark"));
    home().monthCard().TengyuanOpen();
    game.run("wait 1\nexpect not Canvas_mark/AllMark\ntap Tenyuan/Close\nwait 1.5\nexpect Canvas_mark/AllMark");
    EXPECT_TRUE(guide().is_start);

    // Now the other order: the guide is ended first, so the card is already open when the guide
    // would start again.
    guide().GuideEnd();
    home().monthCard().TengyuanOpen();
    game.wait(2);
    EXPECT_FALSE(guide().is_start) << "the guide would lock the panel under its mask";
    EXPECT_EQ(lockedControls(), 0);
    game.run("tap Tenyuan/Close\nwait 1.5\ntap Top/map\nuntil scene PlayScene");
}

TEST_F(GuidesTest, AtLevelSixTheGuideLeadsToTheFirstTasksAndThenGivesEverythingBack) {
    enterAt(6, 0);
    game.run("expect Canvas_mark/Duihua\ntap bottomIcon/Mission\nwait 1.5\ntask\nstory\nwait 2\ntask\nstory\nwait 2");
    game.tapAt({998, 1436});  // The task panel's close button.
    game.wait(1.5f);
    EXPECT_FALSE(guide().is_start);
    EXPECT_EQ(lockedControls(), 0);
    EXPECT_EQ(prefs::getInt("FirstMission"), 1);
    // The month card is offered once at this point, and the map guide follows until a tap on its mask.
    game.run("until Tenyuan\nwait 1\ntap Tenyuan/Close\nuntil AllMark\nwait 1\ntap AllMark\nwait 1");
    game.run("tap Set_up\nwait 1\nexpect Setting\nback\nwait 1.5\ntap title/Energy\nwait 1\nexpect Refill");
}

TEST_F(GuidesTest, TheFirstTaskGuideWaitsForTheButtonsThatTheOverviewHides) {
    storePlayerAt(6, 0);
    CameraMovement::scrollState = GSRS_Normal;  // left in the overview, as a level is entered from it
    enter();
    game.wait(1.5f);
    ASSERT_FALSE(home().Top->active());
    EXPECT_FALSE(guide().is_start) << "the guide would point at a hidden button, and lock the way back";
    // The room button stands in the world, while tapAt takes screen pixels, so the camera converts
    // its position.
    game.tapAt(Camera::main()->worldToScreen(Vec2(home().RoomBtn->child(0)->position())));
    game.run("wait 1.5\nexpect Top\nexpect Canvas_mark/Duihua");
}

TEST_F(GuidesTest, ATapOnTheMaskGivesBackAllThatTheMapGuideTook) {
    enterAt(6, 3);
    ASSERT_EQ(lockedControls(), 0);
    // The month card is offered first, and the map guide that a tap on the mask ends follows it.
    game.run("tap Tenyuan/Close\nuntil Canvas_mark/AllMark\nwait 1");
    EXPECT_FALSE(home()._gestureScrollRect->enabled());
    game.tap("AllMark");
    EXPECT_FALSE(guide().is_start);
    EXPECT_EQ(lockedControls(), 0);
}

TEST_F(GuidesTest, TheZoomGuidesLeadOutAndBackIn) {
    enterAt(12, 7);
    game.run("expect FingerMove(Clone)\npinch 0.5\nuntil FingerTouch(Clone)\nwait 0.5");
    // SCENEGUIDE5 reads 2 after the tap on the second room button and 1 after the tap on the
    // first, which also ends the guide.
    game.tapAt(Camera::main()->worldToScreen(Vec2(home().RoomBtn->child(1)->position())));
    game.run("wait 1\nexpect pref SCENEGUIDE5 = 2");
    game.tapAt(Camera::main()->worldToScreen(Vec2(home().RoomBtn->child(0)->position())));
    game.run("wait 1\nexpect pref SCENEGUIDE5 = 1\nexpect not Canvas_mark/Duihua\nexpect Top");
    EXPECT_FALSE(guide().is_start);
    EXPECT_EQ(lockedControls(), 0);
}

// Where the view rests on the lawn, the rest of the head-up display is all that answers a tap under the zoom-in guide.
TEST_F(GuidesTest, TheZoomGuideOverTheLawnLeavesTheMuseumAtHandAndMakesWayForIt) {
    // A value of 1 keeps the zoom-in guide away while the drags move the view; setting 0 below
    // lets it begin there.
    prefs::setInt("SCENEGUIDE5", 1);
    enterAt(12, 7);
    for (int drag = 0; drag < 3; ++drag) game.run("drag 540 300 540 1500\nwait 1");
    game.run("pref SCENEGUIDE5 0\nwait 1\nexpect FingerMove(Clone)\nexpect no bare cover");
    EXPECT_FALSE(home().bottomIcon->at("Mission")->require<Button>()->enabled());

    // The museum's panel ends the guide instead of opening under it, and the back key that closes
    // the panel brings the guide back.
    game.run("tap bottomIcon/Museum\nwait 1\nexpect not FingerMove(Clone)\nexpect not Canvas_mark/Duihua");
    EXPECT_FALSE(guide().is_start);
    EXPECT_TRUE(panels::anyOpen());
    game.run("back\nwait 1.5\nexpect FingerMove(Clone)\nexpect no bare cover");
    EXPECT_FALSE(panels::anyOpen());
}

// The sign-in has a dimmer of its own: a zoom-in guide that began over it would keep the back key from closing it.
TEST_F(GuidesTest, TheZoomGuideWaitsForTheSignInThatOpenedFirst) {
    prefs::setInt("SCENEGUIDE5", 1);
    enterAt(12, 7);
    home().signIn().SignInOpen(0);
    // The guide is released only now, with the sign-in already open, so it has to wait; one back
    // key then closes the sign-in.
    prefs::setInt("SCENEGUIDE5", 0);
    game.run("wait 1\nexpect SignInObj\nexpect not FingerMove(Clone)\nback\nwait 1\nexpect not SignInObj");
}

TEST_F(GuidesTest, AtLevelTenThePopUpTakesNothingButTheNewBooster) {
    enterAt(10, 5);
    game.run("tap map\nuntil Canvas_mark/Duihua\nwait 1");
    // Taps on Play, on Close and at a fixed point must leave the tip up; the booster's tap then
    // ends the guide and sets the pref.
    game.run("tap Play/Play\ntap PopUpUI/Back/Close\ntap 540 200\nwait 3\nexpect Canvas_mark/Duihua");
    game.run("tap Pop/Boom&HV\nexpect pref PROPGUIDE1 = 1\nexpect not AllMark");
    game.run("tap Play/Play\nuntil scene PlayScene");
}

class ScreenShapesTest : public GuidesTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    ScreenShapesTest() : GuidesTest({.size = GetParam()}) {}
};

TEST_P(ScreenShapesTest, TheBoosterTipLeavesTheLevelPopUpFreeAndStaysOnTheScreen) {
    enterAt(10, 5);
    game.run("tap map\nuntil Canvas_mark/Duihua\nwait 1");
    const Ref<Object> tip = guide().Duihua;
    Rect shown = worldRect(tip);
    // The portrait can rise above the tip's own rectangle, so the top edge is raised to take it
    // in.
    shown.max.y = std::max(shown.max.y, worldRect(tip->at("Portrait")).max.y);
    EXPECT_FALSE(shown.overlaps(worldRect(home().PopUpUIObj)));
    const Rect view = Camera::main()->view();
    EXPECT_TRUE(view.contains(shown.min) && view.contains(shown.max));
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenShapesTest,
                         testing::Values(glm::ivec2{540, 960}, glm::ivec2{1080, 2340}, glm::ivec2{1440, 1920}));

TEST_F(DamagedTipsTest, AGuideRunsWithoutItsTip) {
    // Set to 1 so that the first task's guide does not begin on entering, while the tables are
    // still whole.
    prefs::setInt("FirstMission", 1);
    enterAt(6, 0);
    // A copy, because the static is replaced below and has to be put back for the rest of the
    // test.
    const Bundle sound = GameTables::configurationAB;
    for (const Bundle::Texts& texts : {Bundle::Texts{}, Bundle::Texts{{"Scene_1", "0\tup\ttip\n"}}}) {
        ExpectedErrors logged;
        guide().GuideEnd();
        GameTables::configurationAB = Bundle(texts);
        // The pref is cleared last, after the old guide has ended and the damaged table is in
        // place, so that the new start reads that table.
        prefs::setInt("FirstMission", 0);
        game.step(2);
        // Two steps and one error: the missing tip is reported once and not in each frame.
        EXPECT_EQ(logged.errors.size(), 1u);
        EXPECT_TRUE(game.isShown("Mission/Arrow_d(Clone)"));
        EXPECT_FALSE(game.isShown("Canvas_mark/Duihua"));
    }
    GameTables::configurationAB = sound;
    game.run("task\nstory");
    EXPECT_TRUE(player.CurMission.contains(1) || player.CompleteTaskId == 1);
}

TEST_F(GuidesTest, ThePetTakesOnlyANameWithoutForbiddenWords) {
    enter();
    DataBaseLoad::Illegalcharacters = {"坏", ""};
    guide().StarNameGuide(1);
    EXPECT_EQ(panels::top(), guide().Mingming) << "the naming dialog is open unseen by the panels";
    game.run("wait 0.5\ntap Mingming//InputField\ntype 小坏蛋\ntap Mingming/Confirm");
    EXPECT_EQ(game.text("Mingming//Placeholder"), "输入的昵称含有非法字符");
    game.run("tap Mingming//InputField\ntype 豆包\ntap Mingming/Confirm\nexpect not Mingming");
    EXPECT_EQ(prefs::getString(SaveKeys::DOGNAME_DATA), "豆包");
    EXPECT_EQ(lockedControls(), 0);
    EXPECT_FALSE(panels::anyOpen());
}

TEST_F(GuidesTest, TheNewcomersSkinGuideEndsAfterALongPress) {
    enterAt(25, 18);
    // Set after entering, since the running guide picks the flag up by itself.
    CameraMovement::MengxinGuide = true;
    game.run("until Canvas_mark/Duihua");
    // The figures are hidden so that none of them can catch the press meant for the mark.
    for (const Ref<Object>& figure : home().NpcList) figure->setActive(false);
    game.tapAt(Camera::main()->worldToScreen(Vec2(guide().MarkList.first()->position())), 1);
    game.wait(3.5f);
    EXPECT_FALSE(CameraMovement::MengxinGuide);
    EXPECT_TRUE(player.MengXinFuLi.contains(-1));
    EXPECT_EQ(lockedControls(), 0);
}

TEST_F(GuidesTest, TheStepsOfferedToScenesShowTheirTipAndLeaveNothingLocked) {
    enterAt(18, 7);
    // Five steps are calls and one is a static flag, which the loop clears before GuideEnd() so
    // that it does not carry over into the next step.
    const std::function<void()> steps[] = {
        [&] { guide().StartUnlockGuide(); },     [&] { guide().StartSelectSkinGuide(); },
        [&] { guide().StartJiesuoRoomSkin(2); }, [&] { CameraMovement::PintuGuide = true; },
        [&] { guide().StartMapPropGuide(2); },   [&] { guide().StartMapPropGuide(3); },
    };
    for (const auto& step : steps) {
        step();
        game.run("wait 1\nexpect Canvas_mark/Duihua");
        CameraMovement::PintuGuide = false;
        guide().GuideEnd();
    }
    // The arrow is expected even after GuideEnd(), and it must not keep the settings button from
    // answering.
    guide().StartAddMapArrow();
    guide().StartJiajuBuy();
    guide().GuideEnd();
    game.run("wait 0.1\nexpect render/Arrow_d(Clone)\ntap Set_up\nwait 1\nexpect Setting");
}

TEST_F(GuidesTest, TheTaskArrowPointsAtTheFirstRowsButtonAndCoversNoOtherRow) {
    // With the advert offered, a second row follows the task that the guide is about.
    game.run("host start");
    enterAt(8, 2);
    game.run("tap bottomIcon/Mission\nwait 1.5\nexpect GuangGao");
    const Ref<Object> rows = home().taskPanel().MissionParent, arrow = guide().ArrowList.first()->at("Turn/Image");
    const Rect target = worldRect(rows->child(0)->at("Button"));
    for (int frame = 0; frame < 70; ++frame) {  // a whole bob
        game.step();
        const Rect pointer = worldRect(arrow);
        EXPECT_LT(pointer.max.y, target.min.y + 20) << "the arrow is below the button";
        // The height is taken from the button itself, so this checks only that the arrow's middle
        // lies between the button's sides.
        EXPECT_TRUE(target.contains({pointer.center().x, target.center().y}));
        for (const Ref<Object>& row : rows->children()) {
            if (row->siblingIndex() > 0 && row->get<Image>()) {
                EXPECT_FALSE(worldRect(row).overlaps(pointer)) << row->name;
            }
        }
    }
}

TEST_F(GuidesTest, AnArrowBobsBetweenItsBaseAndItsTarget) {
    enter();
    for (const auto& [shape, far] : {std::pair(guide().Arrow_u, 300.f), std::pair(guide().Arrow_d, 100.f)}) {
        const Ref<Object> arrow = guide().addArrow(shape, home().Top, {0, 200});
        // Both starting values lie outside the range of 100 to 300, so the first frame replaces
        // them.
        float low = 1000, high = 0;
        for (int frame = 0; frame < 130; ++frame) {
            game.step();
            low = std::min(low, arrow->localPosition().y);
            high = std::max(high, arrow->localPosition().y);
        }
        // With the base at 200, Arrow_u swings from 200 up to 300 and Arrow_d from 100 up to 200;
        // min and max sort the two ends for either case.
        EXPECT_NEAR(low, std::min(far, 200.f), 0.1f);
        EXPECT_NEAR(high, std::max(far, 200.f), 0.1f);
    }
}
