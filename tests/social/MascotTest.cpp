/*
 * Runs level 1 through a driven game and checks how the mascot walks, stands and plays its
 * animations. The fixture starts the level before a test body runs, as the tests reach the mascot
 * through the static Lurra::p; they then set its fields directly and step frames or wait for a
 * condition. The last test also builds a thief by hand to check similar rules on ThiefCtrl.
 */
#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "engine/anim/Figure.h"
#include "engine/scene/Scenes.h"
#include "play/GameController.h"
#include "social/museum/Animators.h"

namespace {

class Mascot : public testing::Test {
protected:
    Mascot() { game.run("level 1"); }
    Lurra& mascot() { return *Lurra::p; }
    float x() { return mascot().object().localPosition().x; }
    void moveTo(float x, float y = 0) { mascot().object().setLocalPosition({x, y, 0}); }

    Driver game;
};

TEST_F(Mascot, ItWandersWithinItsBoundsAndStandsStillAfterTheWin) {
    // A walk that starts just inside a bound goes on for its length.
    const float overshoot = 2 * Lurra::stride * 60;
    // Both extremes begin at the starting position, so the range is right even if the mascot only
    // ever moves to one side.
    float least = x(), most = x();
    bool walked = false;
    for (int frame = 0; frame < 60 * 90; ++frame) {
        game.step();
        least = std::min(least, x());
        most = std::max(most, x());
        walked = walked || mascot().state == Lurra::Move_a || mascot().state == Lurra::Move_b;
    }
    // A mascot that never moved would pass the two bounds below, so a walk must have been seen.
    EXPECT_TRUE(walked);
    EXPECT_GE(least, Lurra::leftmost - overshoot);
    EXPECT_LE(most, Lurra::rightmost + overshoot);

    controller().isWin = true;
    // A walk asked for after the win must move nothing: position and animation are recorded after
    // this call and compared three seconds later.
    mascot().SetLurraState(Lurra::Move_a);
    const float before = x();
    const std::string animation = mascot().object().require<Figure>()->animation;
    game.wait(3);
    EXPECT_FLOAT_EQ(x(), before);
    EXPECT_EQ(mascot().object().require<Figure>()->animation, animation);
}

TEST_F(Mascot, TheEnergyFullWalkGoesRightDropsWalksLeftAndThenGivesTips) {
    mascot().isEnergyFull = true;
    mascot().step = 0;
    moveTo(0);
    mascot().time = 0;
    game.waitUntil([&] { return mascot().step == 1; }, "the end of the walk to the right", 60);
    EXPECT_GE(x(), Lurra::walkRightTo);
    EXPECT_FLOAT_EQ(mascot().object().localPosition().y, Lurra::walkDropY);
    game.waitUntil([&] { return mascot().step == 2; }, "the end of the walk to the left", 60);
    EXPECT_LE(x(), Lurra::walkLeftTo);
    game.wait(1);
    EXPECT_EQ(mascot().object().require<Figure>()->animation, "Tips_a");
    EXPECT_EQ(mascot().step, 2);
}

TEST_F(Mascot, AnAnimatorPlaysStandbyAForAStateOutsideItsTableAndAThiefsJumpEndsInAnIdle) {
    // One index above the table and one below it, as both ends need the fallback.
    for (const int state : {17, -1}) {
        mascot().GetActionTime(state);
        EXPECT_EQ(mascot().object().require<Figure>()->animation, "Standby_a");
    }
    const Ref<Object> thief = Object::create("Thief");
    const Ref<Figure> figure = thief->add<Figure>();
    figure->rig = "museum/thief";
    figure->skin = "thief";
    const Ref<ThiefCtrl> animator = thief->add<ThiefCtrl>();
    game.step();
    for (const int state : {21, -1}) {
        // The returned time is the length of animation 13 for both states, along with the standby
        // that is played.
        EXPECT_FLOAT_EQ(animator->GetActionTime(state), figure->animationLength(13));
        EXPECT_EQ(figure->animation, "Standby_a");
    }
    animator->SetLurraState(ThiefCtrl::Jump);
    EXPECT_EQ(figure->animation, "Jump");
    game.wait(figure->animationLength(ThiefCtrl::Jump) + 0.1f);
    EXPECT_THAT(figure->animation, testing::StartsWith("Standby_"));
}

}  // namespace
