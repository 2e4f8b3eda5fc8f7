#include "core/DataLoader.h"
#include "drive/Driver.h"

#include "drive/Targets.h"

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Frame.h"
#include "engine/ui/Button.h"
#include "support/ExpectedErrors.h"

using testing::HasSubstr;

namespace {

constexpr const char* scene = R"(<scene><Camera name="Camera"/><Canvas name="Canvas">
  <object name="Shop">
    <Image name="Buy" pos="0 300" size="200"><Button/><Text name="Label" text="买 2 个"/></Image>
    <Image name="Close" pos="-300 0" size="100"><Button/></Image>
    <Image name="Far" pos="900 0" size="100"><Button/></Image>
  </object>
  <object name="Pause"><Image name="Close" pos="300 0" size="100"><Button/></Image></object>
  <Image name="Dimmer" anchor="stretch" active="false"/>
</Canvas></scene>)";

class DriverTest : public testing::Test {
protected:
    DriverTest() {
        scenes::loadText("Test", scene);
        game.step();
    }

    std::string failureOf(const char* script) {
        try {
            game.run(script);
        } catch (const Error& failure) {
            return failure.what();
        }
        return "no failure";
    }

    Driver game;
};

}  // namespace

TEST_F(DriverTest, TapsThroughHitTesting) {
    int clicks = 0;
    game.find("Buy")->require<Button>()->onClick.addListener([&] { ++clicks; });
    game.run("tap Buy\n# a comment\ntap Canvas//Label\nhold /Canvas/Shop/Buy 0.5\ntap 540 1260\ntap Close#2");
    EXPECT_EQ(clicks, 4);
    game.run("drag 540 1260 540 200");
    EXPECT_EQ(clicks, 4);
    EXPECT_EQ(game.run("tree Buy"), "Buy (540 1260)\n  Label (540 1260) \"买 2 个\"\n");
    game.run("expect Buy = 买 2 个\nexpect not Dimmer\nexpect scene Test");
}

TEST_F(DriverTest, FailuresNameTheLineAndTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"wait 0\njump", "script:2: jump: there is no such command"},
        {"tap Close", "matches 2 objects: Canvas/Shop/Close, Canvas/Pause/Close"},
        {"tap Dimmer", "Canvas/Dimmer is hidden"},
        {"tap Far", "off the screen"},
        {"tap /Buy", "there is no /Buy"},
        {"wait", "an argument is missing"},
        {"expect Label = 卖", "it is \"买 2 个\""},
        {"until Dimmer", "gave up waiting for Dimmer"},
        {"type x", "no input field has the focus"},
        {"activate Dimmer\ntap Buy", "would land on Canvas/Dimmer"},
    };
    for (const auto& [script, reason] : cases) EXPECT_THAT(failureOf(script), HasSubstr(reason));

    ExpectedErrors expected;
    frame::post([] { logs::error("broken"); });
    EXPECT_THAT(failureOf("wait 1"), HasSubstr("script:1: wait 1: the game logged an error: broken"));
}

TEST(Driver, PreferencesSetBeforeTheLaunchSurviveAReset) {
    Driver game;
    game.run("pref coins 7\npref code text 007");
    prefs::removeAll();
    EXPECT_EQ(prefs::getInt("coins"), 7);
    EXPECT_EQ(prefs::getString("code"), "007");
    EXPECT_EQ(game.run("pref coins\npref other"), "7\n(not set)\n");
}

TEST(Driver, TheRoomsOfTheHouseCountAmongWhatAFingerReaches) {
    Driver game;
    game.run("house 9 40\nwait .5\npinch 0.5\nwait 0.6");
    EXPECT_THAT(targets::whatCanBeTapped(), HasSubstr("RoomBtn/1"));
}

// With this seed the lessons carry the player past level 2 to a guide that points at level 6, which the player must
// follow before the home is theirs again.
TEST(Traveller, FollowsAGuideThatLeadsOnPastItsGoal) {
    Driver game({.seed = 11});
    game.run("home\nplay 2");
    EXPECT_GT(DataLoader::player.Unlocklevel, 6);
}
