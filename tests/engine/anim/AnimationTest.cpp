/*
 * Moves objects on a stepped clock and checks where curves, animator states, clips built in code
 * and tweens take them. The fixture makes a fresh object with a Probe for each test; a test gives
 * clip text to animate(), advances time with stepFrames(), then reads the transform or the Probe.
 * A frame is a sixtieth of a second, so 18 frames are 0.3 s, and the expected values follow from
 * that.
 */
#include <gmock/gmock.h>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Probe.h"
#include "support/ExpectedErrors.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Animation : public testing::Test {
protected:
    Animator& animate(std::string_view clips) {
        Animator& animator = *object->add<Animator>();
        animator.setClips(ClipSet::fromText(clips));
        return animator;
    }

    Ref<Object> object = Object::create("thing");
    // Must stay below object: members are initialised in the order they are declared, and this one
    // uses object.
    Ref<Probe> probe = object->add<Probe>();
};

TEST(Curve, FollowsItsSlopesAndEasesAndHoldsItsEnds) {
    const Curve spline{{.time = 0, .value = 1}, {.time = 2, .value = 3, .inSlope = 4}};
    EXPECT_FLOAT_EQ(spline.at(1), 1);  // The mean of 2, less the slope's 4 × 2 / 8.
    EXPECT_EQ(spline.at(-1), 1);
    EXPECT_EQ(spline.at(9), 3);

    Curve written;
    parseField(written, "0:0, 1:8 outQuad, 2:0 step");
    // The ease written at a key shapes the stretch leading to it: outQuad has covered 1 - 0.5² =
    // 0.75 of the way from 0 to 8, and the step holds 8 until time 2 itself.
    EXPECT_FLOAT_EQ(written.at(0.5f), 6);
    EXPECT_EQ(written.at(1.99f), 8);
    EXPECT_EQ(written.at(2), 0);
    for (const char* bad : {"", "1:0, 0:1", "0:0, 1", "0:0 wobbly", "0:x"})
        EXPECT_THROW(parseField(written, bad), Error) << bad;
}

TEST(Curve, NoEaseButTheStepJumps) {
    for (int index = 0; index <= static_cast<int>(Ease::OutBounce); ++index) {
        const Ease ease = static_cast<Ease>(index);
        // A change of 0.02 over a thousandth of the time leaves room for steep eases but catches a
        // gap between two pieces of a formula.
        for (int i = 0; i < 1000 && ease != Ease::Step; ++i)
            ASSERT_NEAR(eased(ease, i / 1000.f), eased(ease, (i + 1) / 1000.f), 0.02f) << index << " at " << i;
    }
}

TEST_F(Animation, AStateWorksFromTheRestPoseAndTheNextUndoesIt) {
    object->setLocalScale(2);
    object->setLocalPosition(Vec2(5, 5));
    Animator& animator = animate(R"(<clips>
        <clip name="Grow"><track scale="0:0, .3:3" y="0:0, .3:1"/></clip>
        <clip name="Tint" next="Grow"><track color="0:#fff, .1:#f00"  Probe.tint="#0f0" path="absent?"/>
          <track Probe.number="0:0, .1:7"/></clip></clips>)");
    animator.play("Grow");
    stepFrames(18);
    EXPECT_FALSE(animator.isPlaying());
    // The scale track multiplies the rest scale in x and y, 2 × 3 = 6, and leaves z alone; the y
    // track adds to the rest position, 5 + 1.
    EXPECT_EQ(object->localScale(), Vec3(6, 6, 2));
    EXPECT_EQ(object->localPosition(), Vec3(5, 6, 0));

    object->setLocalPosition(Vec2(1, 1));
    animator.play("Tint");
    stepFrames(3);
    EXPECT_EQ(object->localScale(), Vec3(2));
    EXPECT_GT(probe->number, 0);
    stepFrames(30);
    EXPECT_EQ(animator.currentState(), "Grow");
    EXPECT_EQ(object->localPosition(), Vec3(1, 2, 0)) << "a move by the game is the new rest pose";
    EXPECT_EQ(probe->number, 0);
}

TEST_F(Animation, DisabledItHoldsAndShownAgainItStartsOver) {
    Animator& animator = animate(R"(<clips default="Slide" ease="linear">
        <clip name="Slide"><track x="0:0, 1:60"/></clip><clip name="Gone"><track scale="0"/></clip></clips>)");
    stepFrames(10);
    animator.setEnabled(false);
    stepFrames(10);
    animator.setEnabled(true);
    stepFrames(5);
    // 10 + 5 enabled frames at 60 units a second make 15; the ten disabled ones do not count.
    EXPECT_NEAR(object->localPosition().x, 15, 1e-3);

    animator.play("Gone");
    stepFrames(1);
    object->setActive(false);
    animator.play("Gone");
    stepFrames(1);
    object->setActive(true);
    EXPECT_EQ(animator.currentState(), "Slide");
    EXPECT_EQ(object->localScale(), Vec3(1));

    object->setActive(false);
    // No frame passes between this play() and showing the object, and the state asked for is kept.
    animator.play("Gone");
    object->setActive(true);
    EXPECT_EQ(animator.currentState(), "Gone");
}

TEST_F(Animation, CrossFadesAndParameters) {
    Animator& animator = animate(R"(<clips default="Left" ease="linear">
        <clip name="Left"><track x="-10"/></clip><clip name="Right" length="2"><track x="10"/></clip>
        <clip name="Spin" loop="true" when="on" speedBy="pace"><track rot="0:0, 1:360"/></clip></clips>)");
    stepFrames(1);
    animator.crossFade("Right", 0.5f);
    stepFrames(30);
    // After 0.5 s x is only halfway from -10 to 10, so the fade takes one second: half of the 2 s
    // length given to Right.
    EXPECT_NEAR(object->localPosition().x, 0, 1e-3);

    animator.setFloat("pace", -1);
    animator.setBool("on", true);
    stepFrames(15);
    // At a pace of -1 Spin runs backwards: a quarter of a second leads to -90 degrees, read as
    // 270.
    EXPECT_NEAR(object->localRotation().z, 270, 0.01);
    animator.setBool("on", false);
    stepFrames(10);
    EXPECT_EQ(animator.currentState(), "Left");
    EXPECT_EQ(object->localRotation().z, 0);
}

TEST_F(Animation, EventsFireOnceEachRoundAtBothEnds) {
    animate(R"(<clips default="Tick"><clip name="Tick" loop="true">
        <event at="0" call="Add" arg="1"/><event at=".1" call="Add" arg="100"/></clip></clips>)");
    stepFrames(5);
    EXPECT_EQ(probe->number, 1);
    // A round lasts 0.1 s, six frames, so 13 frames begin three rounds and end two: 3 × 1 + 2 ×
    // 100.
    stepFrames(8);
    EXPECT_EQ(probe->number, 203);
}

TEST_F(Animation, FaultsNameTheirLineAndSpareTheRest) {
    ExpectedErrors expected;
    Animator& animator = animate(
        "<clips><clip name='A'>\n<track sacle='1'/>\n<track sprite='no/such'/>\n"
        "<track path='lost' x='1'/><track y='2'/></clip>\n<clip name='B' like='C'/></clips>");
    animator.play("A");
    stepFrames(2);
    animator.play("B");
    EXPECT_THAT(expected.errors, ElementsAre(HasSubstr("text:2:"), HasSubstr("text:3:"), HasSubstr("text:5:"),
                                             HasSubstr("\"lost\""), HasSubstr("no state B")));
    EXPECT_EQ(object->localPosition().y, 2);
}

TEST_F(Animation, AClipBuiltInCodeEndsExactlyAndThenStopsWriting) {
    ClipPlayer& player = *object->add<ClipPlayer>();
    for (const float goal : {0.7f, -3.1f}) {
        Clip clip;
        clip.setCurve("", "localPosition.x", Curve::linear(0, object->localPosition().x, 0.3f, goal));
        // The clip turns off its own player: any value above 0 counts as enabled, so frame 17
        // leaves it on and frame 18 turns it off. The next round has to enable it again.
        clip.setCurve("", "m_Enabled", Curve::linear(0, 1, 0.3f, 0));
        player.setEnabled(true);
        player.addClip("Slide", clip);
        player.play("Slide");
        stepFrames(17);
        EXPECT_TRUE(player.enabled());
        stepFrames(1);
        EXPECT_EQ(object->localPosition().x, goal);
        EXPECT_FALSE(player.enabled());
    }
    player.setEnabled(true);
    object->setLocalPosition(Vec2(9, 0));
    stepFrames(2);
    EXPECT_EQ(object->localPosition().x, 9);
    EXPECT_THROW(Clip().setCurve("", "localPosition.w", {}), Error);
}

TEST_F(Animation, TheLaterTweenOfAKindWinsAndEndsExactly) {
    List<int> completed;
    tween::moveTo(object, {100, 0, 0}, 1, {.ease = Ease::Linear, .onComplete = [&] { completed.add(1); }});
    tween::scaleTo(object, Vec3(0.7f), 1);
    tween::moveTo(object, {0.3f, 7, 0}, 0.2f, {.delay = 0.5f, .onComplete = [&] { completed.add(2); }});
    stepFrames(30);
    // The second move is still waiting out its delay, so the first one runs on: half of 100.
    EXPECT_NEAR(object->localPosition().x, 50, 1e-3);
    stepFrames(30);
    EXPECT_EQ(object->localPosition(), Vec3(0.3f, 7, 0));
    EXPECT_EQ(object->localScale(), Vec3(0.7f));

    tween::rotateBy(object, {0, 0, 360}, 1, {.onComplete = [&] { completed.add(3); }});
    destroy(object, 0.1f);
    stepFrames(70);
    // The first move was replaced before its end and the rotation's object was destroyed after 0.1
    // s, so neither completes.
    EXPECT_THAT(completed, ElementsAre(2));
}

TEST_F(Animation, APathIsWalkedAtAnEvenPaceInTheSpaceAskedFor) {
    object->setLocalPosition(Vec2(100, 0));
    const Ref<Object> walker = Object::create("walker", object);
    tween::moveAlong(walker, {{1, 1, 0}, {10, 0, 0}}, 1, {.ease = Ease::Linear, .local = true});
    for (int step = 0; step < 60; ++step) {
        const Vec3 before = walker->position();
        stepFrames(1);
        // If each leg took half the time, the steps would be near 0.05 on the short one and 0.30
        // on the long one.
        EXPECT_NEAR(glm::distance(before, walker->position()), 0.176f, 0.01f);
    }
    EXPECT_EQ(walker->position(), Vec3(110, 0, 0));
}

}  // namespace
