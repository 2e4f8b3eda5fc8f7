#include "core/DataLoader.h"
#include "drive/Driver.h"

#include "drive/Targets.h"
#include "drive/Wanderer.h"

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Frame.h"
#include "engine/ui/Button.h"
#include "play/GameController.h"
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

// Eight moves into level 86 the shuffle's shop lies open over the board, its ¥18 offer where a direction key lies
// under it.
class UnderAShop : public testing::Test {
protected:
    UnderAShop() {
        game.run("save 86 82\nhome\nlevel 86\nbot --moves 8 --fresh --quiet\ntap BoosterBar/Shuffle\nwait 1");
    }

    bool payingShown() { return game.isShown("Host//Cancel"); }

    Driver game{{.seed = 1}};
};

TEST_F(UnderAShop, TheBotPlaysNoBoardThatAPanelTakesTheTapsOf) {
    std::string failure = "none";
    try {
        game.run("bot --moves 1 --fresh");
    } catch (const Error& error) {
        failure = error.what();
    }
    EXPECT_THAT(failure, HasSubstr("takes the taps"));
    EXPECT_FALSE(payingShown()) << "a move went through the shop onto its offer";
    EXPECT_EQ(controller().Step, 8);
}

/// Watches the way out, line by line, for the shop to go and for a payment on the way; with `stopsThere`, it stops
/// the way out once the shop has gone.
class ShopWatch final : public Leanings {
public:
    struct Gone {};

    ShopWatch(Driver& game, bool stopsThere) : game_(game), stopsThere_(stopsThere) {}
    double pull(const Object&) override { return 1; }
    void aimedAt(const Object&) override {}
    bool leadsOn(const Object&) override { return false; }
    bool wantsToLose() override { return false; }
    std::string clockLine() override { return ""; }
    void look() override {
        ++lines_;
        paid = paid || game_.isShown("Host//Cancel");
        if (closedAfterLine || game_.isShown("DaoJuBuyPanel")) return;
        closedAfterLine = lines_;
        if (stopsThere_) throw Gone{};
    }

    bool paid = false;
    std::optional<int> closedAfterLine;

private:
    Driver& game_;
    bool stopsThere_;
    int lines_ = 0;
};

// Whatever its own random numbers, the way out closes the shop by its own button before it tries anything else, and
// it then plays the level to its end.
TEST_F(UnderAShop, TheWayOutTakesThePanelsOwnButtonsFirst) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        if (seed > 1) game.run("tap BoosterBar/Shuffle\nwait 1");
        Wanderer monkey(game, seed);
        ShopWatch watch(game, seed < 8);
        monkey.lean(watch);
        try {
            monkey.findWayOut();
        } catch (const ShopWatch::Gone&) {
        }
        EXPECT_EQ(watch.closedAfterLine, 1) << "with seed " << seed << " the first line is no tap on its Close";
        EXPECT_FALSE(watch.paid) << "with seed " << seed;
    }
    EXPECT_NE(scenes::current(), "PlayScene");
}
