/*
 * Schedules callbacks and motions, lets time pass and checks when they fire and where objects end
 * up. Some tests hand a time span straight to TimeMgr::GoUpdate, which allows exact sums; others
 * step engine frames, which brings in the time scale and scene changes. Timers sit in one shared
 * list, so several tests end by checking that it is empty.
 */
#include <gmock/gmock.h>

#include "core/timers/AnimationCurveTutor.h"
#include "core/timers/Func.h"
#include "core/timers/MotionTimers.h"
#include "core/timers/TimingCounter.h"
#include "core/timers/Ulti.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Probe.h"
#include "support/ExpectedErrors.h"

namespace {

// Calling it again leaves the scene before, which is how a test drops the timers of that scene.
void enterScene() {
    scenes::loadText("Timers", R"(<scene><Cinematic name="Timers"/></scene>)");
    frame::step();
}

TEST(Timers, FireStrictlyAfterTheirDelayInTheOrderOfScheduling) {
    std::string fired;
    TimeMgr::Wait(0.5f, [&] {
        fired += 'a';
        TimeMgr::Wait(0, [&] { fired += 'c'; });
    });
    TimeMgr::GoUpdate(0.25f);
    // The two updates add up to exactly 0.5, as these fractions are exact in binary. Reaching the
    // delay is not enough, so nothing has fired yet.
    TimeMgr::GoUpdate(0.25f);
    EXPECT_EQ(fired, "");
    TimeMgr::Wait(0.1f, [&] { fired += 'b'; });
    // Now a is past its delay and fires first, though b was due for a shorter time. The timer that
    // a adds, with a delay of 0, still fires in this update but behind b.
    TimeMgr::GoUpdate(0.25f);
    EXPECT_EQ(fired, "abc");
    EXPECT_EQ(TimeMgr::timerCount(), 0);
}

TEST(Timers, AFailingCallbackIsRemovedAndTheOthersRun) {
    bool ran = false;
    TimeMgr::Wait(0, [] { fail("broken"); });
    TimeMgr::Wait(0, [&] { ran = true; });
    ExpectedErrors expected;
    // The exception is caught inside the update and logged as one error, and the failed timer is
    // removed like a finished one.
    TimeMgr::GoUpdate(0.1f);
    EXPECT_TRUE(ran);
    EXPECT_EQ(expected.errors.size(), 1u);
    EXPECT_EQ(TimeMgr::timerCount(), 0);
}

TEST(Timers, APauseFreezesThemAndLeavingTheSceneDropsThem) {
    enterScene();
    const Ref<Object> piece = Object::create("piece");
    Func::LinearMove(0.1f, piece, nullptr, {4, 2, 0}, 0.2f, 1, false, true);
    stepFrames(12);
    frame::setTimeScale(0);
    // Taken while the piece is under way, so the 60 steps at time scale 0 would show any movement.
    const Vec3 midway = piece->position();
    stepFrames(60);
    EXPECT_EQ(piece->position(), midway);
    EXPECT_GT(midway.x, 0);
    frame::setTimeScale(1);
    stepFrames(12);
    EXPECT_EQ(piece->position(), Vec3(4, 2, 0));

    TimeMgr::Wait(0.5f, [] { ADD_FAILURE() << "outlived its scene"; });
    enterScene();
    // At 60 frames a second this is a full second, well past the delay of 0.5, so a surviving
    // timer would have fired.
    stepFrames(60);
}

TEST(Timers, MotionsEaseAndEndExactly) {
    const Ref<Object> moved = Object::create("moved"), pulsed = Object::create("pulsed"),
                      oneWay = Object::create("one");
    // A scale of 2 on the object must not stretch the distance that it travels.
    moved->setLocalScale(2);
    TimeMgr::run<LinearMoveTimer>(moved, moved, Vec3(0, 1, 0), 1.f, 2.f, false, false);
    TimeMgr::run<RotationTimer>(moved, nullptr, Vec3(-5, 0, 0), 1.f, false, true, false);
    TimeMgr::run<ScaleChangeTimer>(pulsed, nullptr, Vec3(3), 0.6f, 0.1f, 1.f);
    TimeMgr::run<ScaleChangeTimer>(oneWay, nullptr, Vec3(3), 0.1f, 0.f, 1.f);
    TimeMgr::run<FollowTimer>(Object::create("follower"), nullptr, 0.f);
    TimeMgr::GoUpdate(0.5f);
    // Half the time has passed but only a quarter of the distance of 2, since the motion starts
    // slowly.
    EXPECT_FLOAT_EQ(moved->position().y, 0.5f);
    EXPECT_GT(pulsed->localScale().x, 2);
    // Brings the total to 1.1 seconds, beyond the duration of 1. The ends are still hit exactly,
    // with no overshoot.
    TimeMgr::GoUpdate(0.6f);
    EXPECT_EQ(moved->position(), Vec3(0, 2, 0));
    // The direction (-5, 0) points to the left, which is an angle of 180 degrees.
    EXPECT_FLOAT_EQ(moved->rotation().z, 180);
    EXPECT_EQ(pulsed->localScale(), Vec3(1));
    EXPECT_EQ(pulsed->localPosition(), Vec3(0));
    EXPECT_EQ(oneWay->localPosition(), Vec3(0, -10, 0));
    EXPECT_EQ(TimeMgr::timerCount(), 0);
}

TEST(Timers, AListedCounterWaitsItsFirstIntervalTwice) {
    std::vector<long> ticks;
    int completions = 0;
    const Ref<TimingCounter> counter = TimingCounter::createTimer("counter");
    counter->EventsOver([&] { ++completions; });
    counter->isStart({0.09f, 0.19f, 5}, [&] { ticks.push_back(frame::count()); }, true, 3, false, {});
    stepFrames(60);
    // An interval ends on the first frame past it. 0.09 seconds are 5.4 frames, so 6, and the same
    // interval again gives 12; 0.19 seconds are 11.4 frames, so 12 more give 24. The limit of 3
    // ticks is reached before the interval of 5 is used.
    EXPECT_THAT(ticks, testing::ElementsAre(6, 12, 24));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(counter->isend);
}

TEST(Timers, FlightsAndSlidesLandOnTheirPoint) {
    const Ref<Object> coin = Object::create("coin"), panel = Object::create("panel");
    coin->add<AnimationCurveTutor>()->SetPos({0, 0}, {30.1f, -7.3f}, true, false, 2);
    const Ref<ClipPlayer> player = panel->add<ClipPlayer>();
    Ulti::MoveTo(panel, Vec2(5, 6), 0.3f);
    stepFrames(27);
    // A reference turns false once its object is destroyed, so the two checks bracket the landing
    // between step 27 and step 29.
    EXPECT_TRUE(coin);
    stepFrames(2);
    EXPECT_FALSE(coin);
    EXPECT_EQ(panel->localPosition(), Vec3(5, 6, 0));
    // The slide leaves the clip player of the panel switched off.
    EXPECT_FALSE(player->enabled());
}

}  // namespace
