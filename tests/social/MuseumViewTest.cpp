/*
 * Plays the museum from the home screen by scripted taps and checks what is shown and what is
 * saved. A test enters the home, which loads the characters and draws the day's missions, then
 * usually opens the museum, and reads the outcome from the scene, the live characters or the saved
 * text. The shadow, the banner and the gift run through timed turns, so the waits in the scripts
 * are part of what is tested. MuseumFromItsSave places a save before entering, as the text is read
 * at the start.
 */
#include <gmock/gmock.h>

#include "core/player/DataController.h"
#include "drive/Targets.h"
#include "engine/base/Text.h"
#include "engine/storage/Prefs.h"
#include "home/HomeFixture.h"
#include "social/museum/EasterEgg.h"
#include "social/museum/LurraInfo.h"
#include "social/museum/MuseumView.h"
#include "support/ExpectedErrors.h"

namespace {

/// The save text of character 12: its first two fields, locked and gift.
std::string twelfthFlags() {
    const List<std::string> fields = split(prefs::getString(LurraInfoUtils::CHARACTER_DATA), ',');
    // A record has ten fields, so character 12 starts at index 110; a text too short to reach both
    // flags gives an empty string.
    return fields.size() < 112 ? "" : fields[110] + "," + fields[111];
}

class MuseumAtHome : public HomeFixture {
protected:
    void open() { game.run("tap bottomIcon/Museum\nwait 1"); }
    int unlockedShown() {
        int shown = 0;
        // A plinth counts as unlocked when no lock is shown on it. Character 12 is left out.
        for (int k = 1; k <= 11; ++k) shown += !game.isShown("Plinths/" + std::to_string(k) + "/Lock");
        return shown;
    }
};

TEST_F(MuseumAtHome, TheMuseumTakesThePlaceOfTheStoryViewAndTheBackKeyGivesItBack) {
    enter();
    open();
    EXPECT_TRUE(game.isShown("Museum/Hall"));
    EXPECT_FALSE(game.isShown("Top/map"));
    EXPECT_FALSE(game.isShown("bottomIcon/Mission"));
    // Nothing of the home's stands on the hall's floor.
    for (const char* button : {"bottomIcon/Activity", "bottomIcon/Store", "Top/ChengJiu"})
        EXPECT_FALSE(game.isShown(button)) << button;
    EXPECT_EQ(unlockedShown(), 5);
    EXPECT_FALSE(game.isShown("Plinths/12/Lurra/Figure"));
    game.run(
        "tap Plinths/2/Tap\nwait 0.5\nexpect Plinths/2/Lurra/Speech\ntap 540 1500\nwait 0.6\nexpect not "
        "Plinths/2/Lurra/Speech");
    game.run("back\nwait 0.5");
    EXPECT_FALSE(game.isShown("Museum/Hall"));
    EXPECT_TRUE(game.isShown("Top/map"));
    for (const char* button : {"bottomIcon/Mission", "bottomIcon/Activity", "bottomIcon/Store", "Top/ChengJiu"})
        EXPECT_TRUE(game.isShown(button)) << button;
}

TEST_F(MuseumAtHome, ItsShelvesReachDownToTheFloorAndLeaveTheWayBackClear) {
    enter();
    open();
    // y grows upward from the bottom of a screen 1920 high, so the search starts at the top and
    // the lowest plinth must be under 480.
    float lowest = 1920;
    for (int k = 1; k <= 12; ++k)
        lowest = std::min(lowest, targets::screenPosition(*game.find("Plinths/" + std::to_string(k))).y);
    EXPECT_LT(lowest, 1920 / 4);
    // A plinth over the back button would take its tap.
    game.run("tap BackButton\nwait 0.5");
    EXPECT_FALSE(game.isShown("Museum/Hall"));
}

// A tap anywhere takes the unlock banner and the gift; the back key passes over both, as leaving under them would
// bring them back on the next visit.
TEST_F(MuseumAtHome, TheBackKeyPassesOverTheBannerAndTheGift) {
    enter();
    open();
    game.run("until ShadowLane/shadow\ntap ShadowLane/shadow\nwait 0.5\nback\nwait 0.5");
    game.run("expect Museum/Hall\nexpect Hall/LurraUnlock\nexpect not Host");
    // These 1.5 seconds bring the banner past the two seconds in which a tap does not close it.
    game.run("wait 1.5\ntap 540 300\nwait 0.3\nexpect not Hall/LurraUnlock\ntap Plinths/12/Tap\nwait 0.6");
    game.run("back\nwait 0.5\nexpect Museum/Hall\nexpect Hall/Gife\nexpect Hall/BackUI");
    game.run(
        "tap 540 300\nwait 0.6\nexpect not Hall/Gife\nexpect not Hall/BackUI\nback\nwait 0.5\nexpect not Museum/Hall");
}

TEST_F(MuseumAtHome, TheShadowsGiftUnlocksTwelveUntilItsDizzyTurnEndsAndTheShadowComesBack) {
    enter();
    open();
    game.run("until ShadowLane/shadow\ntap ShadowLane/shadow\nwait 0.3");
    // The flags are locked, then gift. They go from 0,1 (out, with a gift) to 0,0 once the gift is
    // taken and to 1,0 when the character is hidden again.
    EXPECT_EQ(twelfthFlags(), "0,1");
    EXPECT_TRUE(MuseumView::is_CaiDan);
    // The banner stays its first two seconds.
    game.run(
        "tap 540 300\nwait 0.3\nexpect Hall/LurraUnlock\nwait 2\ntap 540 300\nwait 0.3\nexpect not Hall/LurraUnlock");
    game.run("tap Plinths/12/Tap\nwait 0.6\nexpect Hall/Gife\nexpect Hall/BackUI\ntap 540 300\nwait 0.6");
    EXPECT_FALSE(game.isShown("Hall/Gife"));
    EXPECT_FALSE(game.isShown("Hall/BackUI"));
    EXPECT_EQ(twelfthFlags(), "0,0");
    game.wait(3);
    EXPECT_EQ(twelfthFlags(), "1,0");
    EXPECT_FALSE(game.isShown("Plinths/12/Lurra/Figure"));
    EXPECT_TRUE(CaiDanCtrl::caidan->enabled());
}

TEST_F(MuseumAtHome, TheDaysMissionsAreDrawnOnceAndALaterStartKeepsTheirProgress) {
    enter();
    game.wait(1);
    LurraInfo& first = MuseumView::character(1);
    ASSERT_NE(first.Mission_info, "null") << "the first start draws the day's missions";
    const std::string mission = first.Mission_info;
    first.Mission_count = 1;
    // As a pool that ran dry leaves a character.
    MuseumView::character(2).Mission_info = "";
    // Written to the save, since the next start reads the characters from there.
    MuseumView::saveCharacters();

    enter();
    game.wait(1);
    EXPECT_EQ(MuseumView::character(1).Mission_info, mission);
    EXPECT_EQ(MuseumView::character(1).Mission_count, 1);
    // An empty text is a drawn result, unlike null, so a later start on the same day must not draw
    // for it.
    EXPECT_EQ(MuseumView::character(2).Mission_info, "");

    game.run("clock +86400");
    enter();
    game.wait(1);
    EXPECT_EQ(MuseumView::character(1).Mission_count, 0) << "the next day draws again";
    EXPECT_NE(MuseumView::character(2).Mission_info, "");
}

class MuseumFromItsSave : public MuseumAtHome {
protected:
    void enterWith(const std::string& text) {
        prefs::setString(LurraInfoUtils::CHARACTER_DATA, text);
        enter();
    }
};

TEST_F(MuseumFromItsSave, ADamagedSaveStartsTheHomeWithAWarningAndFiveCharacters) {
    ExpectedErrors expected;
    enterWith("garbage");
    // Damage to the save is reported as a warning; the home still starts, with five characters
    // unlocked.
    EXPECT_TRUE(expected.errors.empty());
    EXPECT_THAT(expected.warnings, testing::Contains(testing::HasSubstr("CHARACTERDATA")));
    open();
    EXPECT_EQ(unlockedShown(), 5);
}

TEST_F(MuseumFromItsSave, ATwelfthLeftUnlockedWithoutItsGiftIsLockedAgainAtItsStart) {
    std::string text = DataController::Characterdatadefaut;
    // Records are 23 characters long, so character 12 begins at 11 * 23 = 253; its lock changes
    // from 1 to 0 and the gift flag stays 0.
    text.replace(11 * 23, 3, "0,0");
    enterWith(text);
    open();
    game.wait(0.5);
    EXPECT_EQ(twelfthFlags(), "1,0");
    EXPECT_TRUE(CaiDanCtrl::caidan->enabled());
}

}  // namespace
