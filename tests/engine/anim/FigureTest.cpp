/*
 * Builds rigs, figures and particle emitters from short scene texts or by the name of a rig, and
 * checks their poses, timing and counts. Most tests go through make(), which turns one element
 * into a live component, then step frames and read it back. The rig tests ask a Rig for its pose
 * at a given time and need no frames.
 */
#include <gmock/gmock.h>

#include "engine/anim/Figure.h"
#include "engine/anim/Particles.h"
#include "engine/anim/Rig.h"
#include "engine/base/Random.h"
#include "engine/scene/Probe.h"
#include "engine/scene/SceneFile.h"
#include "support/ExpectedErrors.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

template <class T>
T& make(std::string_view element) {
    // The name "test" stands in for a file, and the wrapper is there because an element is read as
    // part of a template.
    return *instantiate(scenefile::fromText("test", fmt::format("<template>{}</template>", element)))->require<T>();
}

TEST(Figure, ASkinFillsInTheRigAndTracksWorkFromItsRestPose) {
    constexpr std::string_view text = R"(<rig><skins reach="10"><skin name="a"/><skin name="b" reach="30"/></skins>
        <bone name="arm" pos="{reach} 0" z="1"><bone name="hand"/></bone><bone name="body"/>
        <clip name="wave"><track path="arm" x="0:0, 2:8 linear" active="0:1, 2:0"/></clip></rig>)";
    // The first skin is taken when none is named, so reach is 10; at time 1 the track adds half of
    // 8. Skin b gives 30 + 4.
    EXPECT_EQ(Rig::fromText(text).poseAt(0, 1)[0].position.x, 14);
    const Rig rig = Rig::fromText(text, "b");
    EXPECT_EQ(rig.poseAt(0, 1)[0].position.x, 34);
    EXPECT_FALSE(rig.poseAt(0, 2)[0].active);
    // Bones are numbered as written: arm 0, hand 1, body 2. The arm's z of 1 puts it after the
    // body, and the hand follows its parent.
    EXPECT_THAT(rig.paintOrder, ElementsAre(2, 0, 1));
    EXPECT_THROW(Rig::fromText(text, "c"), Error);
}

TEST(Figure, KeepsTimeLoopsHoldsAndMirrors) {
    Figure& figure = make<Figure>(R"(<Figure rig="cast/pet" animation="huxi" timeScale="2"/>)");
    const float length = figure.animationLength(4);
    stepFrames(roundToInt(length * 30) + 15);
    // length × 30 + 15 frames are length / 2 + 0.25 s, doubled by timeScale: one whole round and
    // 0.5 s more.
    EXPECT_NEAR(figure.time(), 0.5f, 0.04f);
    figure.play("huxi", false);
    stepFrames(600);
    EXPECT_EQ(figure.time(), length);

    const Vec2 nose = figure.bonePosition("nose");
    EXPECT_LT(nose.x, 0);
    figure.flipX = true;
    EXPECT_EQ(figure.bonePosition("nose"), Vec2(-nose.x, nose.y));
}

TEST(Figure, TheGameFindsEachAnimationAtItsPosition) {
    const List<std::string> moods{"chijing", "duihua1", "enter",  "exit",   "huxi",   "jiesuan", "jusang",
                                  "shengli", "shengqi", "teshu1", "teshu2", "teshu3", "walk"};
    const std::map<std::string, List<std::string>> expected{
        {"cast/person", moods},
        {"cast/pet", moods},
        {"cast/bubble", {"jingya", "jusang", "kaixin", "shengqi", "yiwen"}},
        {"cast/cleaner", {"idle0", "idle1", "idle2"}},
    };
    for (const auto& [rig, names] : expected)
        for (int i = 0; i < names.size(); ++i) EXPECT_EQ(Rig::load(rig, "").findAnimation(names[i]), i) << rig;
}

TEST(Figure, WhatASceneNamesMustExist) {
    ExpectedErrors expected;
    scenefile::fromText("test", R"(<template><Figure name="a" rig="nobody"/>
        <Figure name="b" rig="cast/pet" animation="fly"/>
        <Animator name="c" clips="nothing"/>
        <Animator name="d" state="Lost"/></template>)");
    // Loading alone reports these, with nothing instantiated, and one fault does not hide the
    // next.
    EXPECT_THAT(expected.errors, testing::UnorderedElementsAre(HasSubstr("no rig"), HasSubstr("no animation fly"),
                                                               HasSubstr("no clip set"), HasSubstr("no clip Lost")));
}

TEST(Particles, TheCountDoesNotDependOnHowOftenTheyAreDrawn) {
    constexpr std::string_view emitter =
        R"(<Particles sprites="cast/face/heart" burst="5" rate="10" duration=".55" repeat="1" life=".72"/>)";
    Particles& watched = make<Particles>(emitter);
    Particles& ignored = make<Particles>(emitter);
    EXPECT_EQ(watched.simulate(), 5);
    for (int step = 0; step < 135; ++step) {
        stepFrames(1);
        watched.simulate();
    }
    EXPECT_EQ(watched.simulate(), 7);
    // Simulated for the first time after 135 frames, it catches up in one call. The burst is long
    // gone, and ten a second living 0.72 s leave seven.
    EXPECT_EQ(ignored.simulate(), 7);

    stopParticles(watched.object());
    stepFrames(20);
    // Stopping lets the current round of 0.55 s run out: it began at 2.2 s and lasts until 2.75 s,
    // and this is 2.58 s. A second later even the last particles are past their 0.72 s.
    EXPECT_EQ(watched.simulate(), 7);
    stepFrames(60);
    EXPECT_EQ(watched.simulate(), 0);
    EXPECT_FALSE(watched.isEmitting());
}

// Particles are simulated only when drawn, and a window draws them: what they take by chance must leave the game and
// its cosmetic objects (sparkles, walkers' pauses) the same as a run without one.
TEST(Particles, TakeNothingFromTheStreamsThatObjectsAreMadeBy) {
    // The two draws may be made in either order, which does not matter as they come from separate
    // streams.
    const auto nextOfBoth = [] { return std::pair(rng::range(0, 1 << 30), rng::cosmetic().range(0, 1 << 30)); };
    rng::seed(5);
    const auto undisturbed = nextOfBoth();
    rng::seed(5);
    EXPECT_EQ(make<Particles>(R"(<Particles sprites="cast/face/heart" burst="40" life="1"/>)").simulate(), 40);
    EXPECT_EQ(nextOfBoth(), undisturbed);
}

}  // namespace
