/*
 * Checks the home's small movements: a button's dip, a bird's rest, drifting fog and the pager's
 * swipes. Tests that need objects load a small scene from text through show(), while the pager's
 * choice of page is also checked as plain numbers without a scene.
 */
#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "engine/anim/Figure.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Slider.h"
#include "home/hud/ButtonAnim.h"
#include "home/pager/SliderControl.h"

namespace {

class HomeMotionsTest : public testing::Test {
protected:
    void show(const std::string& objects) {
        scenes::loadText("Test",
                         R"(<scene><Camera name="Camera"/><Canvas name="Canvas">)" + objects + "</Canvas></scene>");
        game.step(3);
    }

    Driver game;
};

constexpr const char* pager = R"(
  <Image name="Pager" size="1080 1920">
    <ScrollView content="Pages" horizontal="true" vertical="false" inertia="false" horizontalBar="#m_Scrollbar"/>
    <SliderControl/>
    <object name="Pages" size="4320 1920"><object name="Map" id="Arcade"/></object>
  </Image>
  <Scrollbar name="Bar" id="m_Scrollbar"/>
  <Scrollbar name="Mirror" id="m_Scrollbar_select"/>
  <object name="Mark" id="selector"><repeat count="4"><object name="Mark{n}"/></repeat></object>
  <repeat count="4"><object name="Tab{n}" id="Button"/><object name="Anchor{n}" id="target"/></repeat>)";

}  // namespace

TEST_F(HomeMotionsTest, AButtonDipsRisesAndComesBackToRest) {
    show(R"(<ButtonAnim name="Go" pos="0 100"/>)");
    const Ref<Object> button = game.find("Go");
    // Frames are counted by calling OnUpdate() directly, and the calls add up: the three checks
    // read the button after 27, 81 and 109 updates. The 100 taken off is its resting height.
    const auto heightAfter = [&](int frames) {
        while (frames--) button->require<ButtonAnim>()->OnUpdate();
        return button->localPosition().y - 100;
    };
    EXPECT_NEAR(heightAfter(27), -2.43f, 0.2f);
    EXPECT_NEAR(heightAfter(54), 2.43f, 0.4f);
    EXPECT_NEAR(heightAfter(28), 0, 0.3f);
}

TEST_F(HomeMotionsTest, ABirdRestsAfterThreeRoundsAndFogStaysInItsBox) {
    show(R"(<include template="home/Ambient"/>)");
    const Figure& bird = *game.find("RoofBird")->require<Figure>();
    // Still moving after six seconds and at rest after eight, so the three rounds end in between.
    game.wait(6);
    EXPECT_EQ(bird.timeScale, 1);
    game.wait(2);
    EXPECT_EQ(bird.timeScale, 0);
    game.waitUntil([&] { return bird.timeScale == 1; }, "the bird to wake");

    for (int step = 0; step < 60; ++step) {
        game.wait(6);
        EXPECT_NEAR(game.find("Fog")->localPosition().x, -1100, 400);
    }
}

TEST(Pager, AFlickOrTheNearerPageDecides) {
    // Four pages rest at 0, 1/3, 2/3 and 1. At 0.3 page 2 is nearer, and a move of -0.01 keeps it
    // while -0.03 turns back to page 1; at 0.45 a move of 0.02 goes on to page 3.
    const struct {
        float position, lastMove;
        int page;
    } cases[] = {{0.1f, 0, 1},      {0.1f, 0.02f, 2},  {0.3f, -0.01f, 2}, {0.3f, -0.03f, 1},
                 {0.45f, 0.02f, 3}, {0.6f, -0.02f, 2}, {0.8f, 0, 3},      {1, 0.5f, 4}};
    for (const auto& [position, lastMove, page] : cases)
        EXPECT_EQ(SliderControl::pageAfterDrag(position, lastMove), page) << position << " " << lastMove;
}

TEST_F(HomeMotionsTest, ThePagerMovesItsMapUpAndItsPagesSideways) {
    show(pager);
    findInScene<SliderControl>()->OnButtonClick(2);
    game.run("wait 1\ndrag 540 600 540 900 0.5\nwait 1\nexpect Mark2");
    EXPECT_GT(game.find("Map")->localPosition().y, 290);

    game.run("drag 900 900 300 900 0.3\nwait 1\nexpect Mark3\nexpect not Tab3");
    // Page 3 of 4 rests at (3 - 1) / (4 - 1), about 0.6667.
    EXPECT_NEAR(game.find("Bar")->require<Scrollbar>()->value, 0.6667f, 0.001f);
}
