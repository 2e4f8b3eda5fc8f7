#include "drive/monkey/Covers.h"

#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "drive/Wanderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"

using testing::HasSubstr;

namespace {

/// A backdrop under a panel, as the home has; a guide's mask with a gap over a button that only a collider hears; a
/// waiting sign; and a collider of the world, which a press reaches through any image.
constexpr const char* scene = R"(<scene><Camera name="Camera"/>
<object name="House" size="400"><BoxCollider extent="400 400"/></object>
<Canvas name="Canvas">
  <Image name="Backdrop" anchor="stretch" margin="-3000" color="#0008"><Button/><BoxCollider/></Image>
  <object name="Panel" size="800 600">
    <Canvas sortingOrder="10"/>
    <Image name="Frame" anchor="stretch"/>
    <Image name="Close" pos="300 200" size="100"><Button/></Image>
  </object>
  <object name="Level" pos="300 -700" size="200 120" active="false">
    <Canvas sortingOrder="20"/>
    <BoxCollider/>
    <Image name="Face" anchor="stretch"/>
  </object>
  <object name="Guide" anchor="stretch" active="false">
    <Canvas sortingOrder="30"/>
    <Shade name="Mask" anchor="stretch" color="#0008"/>
    <object name="Gap" pos="300 -700" size="240 160"><Spotlight/></object>
  </object>
  <object name="Waiting" anchor="stretch" active="false">
    <Canvas sortingOrder="40"/>
    <Image name="Dimmer" anchor="stretch"/>
    <Image name="Spinner" size="170"/>
  </object>
</Canvas></scene>)";

class CoversTest : public testing::Test {
protected:
    CoversTest() {
        scenes::loadText("Test", scene);
        game.step();
    }

    List<std::string> paths(const List<Ref<Object>>& objects) {
        List<std::string> found;
        for (const Ref<Object>& object : objects) found.add(object->path());
        return found;
    }

    std::string failureOf(const char* script) {
        try {
            game.run(script);
        } catch (const Error& failure) {
            return failure.what();
        }
        return "none";
    }

    /// Lines of waiting, each watched as the monkey watches its own; the failure, or none.
    std::string failureAfterWaiting(int seconds, const std::function<void()>& eachSecond = [] {}) {
        Wanderer monkey(game, 1);
        try {
            for (int second = 0; second < seconds; ++second) {
                monkey.run("wait 1");
                eachSecond();
            }
        } catch (const Error& failure) {
            return failure.what();
        }
        return "none";
    }

    Driver game;
};

}  // namespace

// Covers are found by what they are; one is bare when nothing in front of it takes a tap, whatever lies behind.
TEST_F(CoversTest, AreBareWithNothingAboveThatTakesATap) {
    EXPECT_THAT(paths(covers::up()), testing::ElementsAre("Canvas/Backdrop"));
    EXPECT_THAT(paths(covers::bare()), testing::IsEmpty());
    game.run("expect no bare cover");

    game.run("deactivate Panel/Close");
    EXPECT_THAT(paths(covers::bare()), testing::ElementsAre("Canvas/Backdrop")) << "a frame that takes no tap";
    game.run("deactivate Panel");
    EXPECT_THAT(paths(covers::bare()), testing::ElementsAre("Canvas/Backdrop"));
    EXPECT_THAT(failureOf("expect no bare cover"), HasSubstr("Canvas/Backdrop is up with nothing above it"));
    game.find("Backdrop")->require<Button>()->setEnabled(false);
    game.run("wait 0");
    EXPECT_THAT(paths(covers::bare()), testing::ElementsAre("Canvas/Backdrop")) << "its own button is no way out";
    game.run("activate Level");
    EXPECT_THAT(paths(covers::bare()), testing::IsEmpty()) << "a collider in front, with its own face";

    // A guide's mask points at the level through its gap, where only the level's collider hears the tap.
    game.run("activate Guide");
    EXPECT_THAT(paths(covers::up()), testing::UnorderedElementsAre("Canvas/Backdrop", "Canvas/Guide/Mask"));
    EXPECT_THAT(paths(covers::bare()), testing::IsEmpty());
    game.find("Gap")->setLocalPosition(Vec2(-300, -700));
    game.run("wait 0");
    EXPECT_THAT(paths(covers::bare()), testing::UnorderedElementsAre("Canvas/Backdrop", "Canvas/Guide/Mask"))
        << "a gap over nothing";
}

TEST_F(CoversTest, TheMonkeyFailsOnACoverLeftWithoutItsPanel) {
    EXPECT_EQ(failureAfterWaiting(8), "none");
    game.run("deactivate Panel");
    const std::string failure = failureAfterWaiting(8);
    EXPECT_THAT(failure, HasSubstr("there is no way out of Test. Canvas/Backdrop has been up since line 1 with "
                                   "nothing above it that takes a tap"));
}

// What the cover itself waits for, a tap on it or the end of a wait with a turning sign, is a way out.
TEST_F(CoversTest, TheMonkeyWaitsForWhatEndsByItself) {
    game.run("deactivate Panel");
    game.find("Backdrop")->require<Button>()->onClick.addListener([&] { game.find("Backdrop")->setActive(false); });
    EXPECT_EQ(failureAfterWaiting(8), "none");
    EXPECT_FALSE(game.isShown("Backdrop"));

    game.run("activate Waiting");
    const Ref<Object> spinner = game.find("Spinner");
    EXPECT_EQ(failureAfterWaiting(12, [&] { spinner->rotate({0, 0, 30}); }), "none");
    EXPECT_THAT(failureAfterWaiting(8), HasSubstr("Canvas/Waiting/Dimmer has been up"));
}
