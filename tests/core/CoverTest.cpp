#include <gtest/gtest.h>

#include <optional>

#include "Stage.h"
#include "core/screen/Cover.h"
#include "core/screen/PanelMotion.h"
#include "core/timers/TimeMgr.h"
#include "engine/ui/Button.h"

namespace {

using namespace stage;

/// A dimmer and two panels in front of it, all closed.
void showTwoPanels() {
    show(R"(<use template="kit/Dimmer" name="Dim" active="false"/>
            <object name="A" active="false"><Animator clips="kit/panel"/></object>
            <object name="B" active="false"><Animator clips="kit/panel"/></object>)");
}

Ref<Object> at(std::string_view name) {
    return canvas().at(name);
}

Cover& dimmer() {
    return Cover::of(at("Dim"));
}

void openWithCover(std::string_view name) {
    panels::open(at(name), {.covers = {{at("Dim")}}});
}

TEST(Cover, StaysUpWhileAnyPanelHoldsItWhateverTheOrderOfTheirCloses) {
    showTwoPanels();
    openWithCover("A");
    openWithCover("B");
    run(0.5f);
    // A closes after B opened: its close must not take B's cover down.
    dimmer().release(at("A"));
    panels::close(at("A"));
    run(1);
    EXPECT_FALSE(at("A")->active());
    EXPECT_TRUE(at("Dim")->active());
    // B goes without a word to the cover: its hold lapses with it.
    panels::close(at("B"));
    run(1);
    EXPECT_FALSE(at("Dim")->active());
    EXPECT_FALSE(Cover::anyHeld());
}

TEST(Cover, AHoldThatLandsAfterItsPanelWentIsNeverShown) {
    showTwoPanels();
    openWithCover("A");
    panels::close(at("A"), {.seconds = 0.2f});
    // A delayed step of the open, as "show the cover after 0.3 s", lands after the close.
    TimeMgr::Wait(0.3f, [] { dimmer().hold(at("A")); });
    run(0.25f);
    EXPECT_FALSE(at("Dim")->active());
    for (int frames = 0; frames < 30; ++frames) {
        frame::step();
        EXPECT_FALSE(at("Dim")->active()) << "frame " << frames;
    }
}

TEST(Cover, ABackdropWithNoHolderIsNeverShownAndABridgeLapsesByItself) {
    showTwoPanels();
    dimmer();
    at("Dim")->setActive(true);
    frame::step();
    EXPECT_FALSE(at("Dim")->active());
    // The gap between one panel's close and the next one's open; the next never comes.
    dimmer().bridge(0.3f);
    run(0.2f);
    EXPECT_TRUE(at("Dim")->active());
    run(0.2f);
    EXPECT_FALSE(at("Dim")->active());
    // A panel that opens during a later gap decides how the cover looks.
    panels::open(at("A"));
    dimmer().hold(at("A"), {.takesTaps = false});
    dimmer().bridge(1);
    EXPECT_FALSE(dimmer().takesTaps());
}

TEST(Cover, TheLatestHoldDecidesWhetherItTakesTaps) {
    showTwoPanels();
    panels::open(at("A"));
    dimmer().hold(at("A"), {.takesTaps = false});
    EXPECT_FALSE(dimmer().takesTaps());
    openWithCover("B");
    EXPECT_TRUE(dimmer().takesTaps());
    EXPECT_TRUE(at("Dim")->require<Button>()->enabled());
    dimmer().release(at("B"));
    EXPECT_FALSE(dimmer().takesTaps());
    EXPECT_FALSE(at("Dim")->require<Button>()->enabled());
    dimmer().letTakeTaps(at("A"), true);
    EXPECT_TRUE(at("Dim")->require<Button>()->enabled());
}

TEST(PanelMotion, AnOpenDuringItsCloseCallsTheCloseOff) {
    showTwoPanels();
    bool afterClose = false;
    panels::open(at("A"));
    run(0.5f);
    panels::close(at("A"), {.afterClose = [&] { afterClose = true; }});
    run(0.3f);
    EXPECT_TRUE(panels::isClosing(at("A")));
    openWithCover("A");
    run(1);
    EXPECT_TRUE(at("A")->active());
    EXPECT_TRUE(at("Dim")->active());
    EXPECT_FALSE(afterClose);
    EXPECT_FALSE(panels::isClosing(at("A")));
}

TEST(PanelMotion, ACloseDuringACloseLeavesTheFirstToFinish) {
    showTwoPanels();
    int afterCloses = 0;
    panels::open(at("A"));
    run(0.5f);
    // Taps on Close quicker than the close itself.
    for (int taps = 0; taps < 3; ++taps) {
        panels::close(at("A"), {.afterClose = [&] { ++afterCloses; }});
        run(0.3f);
    }
    EXPECT_FALSE(at("A")->active());
    EXPECT_EQ(afterCloses, 1);
}

/// How each moment of a close's release shows: the cover goes when the panel says, never before the close and never
/// after the hide, and the panel still goes at its time.
TEST(PanelMotion, TheCoverGoesAtTheMomentTheCloseNames) {
    struct Case {
        std::optional<float> releaseAfter;
        float coverGoneBy;
    };
    for (const Case& each : {Case{std::nullopt, 0.7f}, Case{0.f, 0.f}, Case{0.4f, 0.4f}, Case{1.f, 1.f}}) {
        showTwoPanels();
        openWithCover("A");
        run(0.5f);
        panels::close(at("A"), {.seconds = 0.7f, .releaseAfter = each.releaseAfter});
        const std::string label = fmt::format("released after {}", each.releaseAfter.value_or(-1));
        if (each.coverGoneBy > 0) {
            run(each.coverGoneBy - 0.05f);
            EXPECT_TRUE(at("Dim")->active()) << label;
        }
        run(0.1f);
        EXPECT_FALSE(at("Dim")->active()) << label;
        run(0.75f);
        EXPECT_FALSE(at("A")->active()) << label;
        EXPECT_FALSE(panels::anyOpen()) << label;
    }
}

TEST(PanelMotion, AReopenDuringADelayedReleaseKeepsTheCoverAndCallsOffWhatFollows) {
    showTwoPanels();
    openWithCover("A");
    run(0.5f);
    bool afterClose = false, then = false;
    panels::close(at("A"), {.seconds = 0.7f,
                            .releaseAfter = 0.4f,
                            .deafens = true,
                            .afterClose = [&] { afterClose = true; },
                            .then = [&] { then = true; },
                            .thenAfter = 1.f});
    EXPECT_FALSE(dimmer().takesTaps());
    run(0.2f);
    openWithCover("A");
    EXPECT_TRUE(dimmer().takesTaps());
    for (int frames = 0; frames < 90; ++frames) {
        frame::step();
        ASSERT_TRUE(at("Dim")->active()) << "frame " << frames;
        ASSERT_TRUE(at("A")->active()) << "frame " << frames;
    }
    EXPECT_FALSE(afterClose);
    EXPECT_FALSE(then);
    EXPECT_EQ(panels::top(), at("A"));
}

TEST(PanelMotion, AHandOverKeepsTheCoverUpUntilTheNextPanelHoldsIt) {
    showTwoPanels();
    openWithCover("A");
    run(0.5f);
    panels::close(at("A"), {.seconds = 0.3f, .then = [] { openWithCover("B"); }, .thenAfter = 0.6f});
    for (int frames = 0; frames < 60; ++frames) {
        frame::step();
        ASSERT_TRUE(at("Dim")->active()) << "frame " << frames;
        if (!at("A")->active() && !at("B")->active()) {
            ASSERT_FALSE(dimmer().takesTaps()) << "the gap answered a tap, frame " << frames;
        }
    }
    EXPECT_FALSE(at("A")->active());
    EXPECT_TRUE(at("B")->active());
    EXPECT_EQ(panels::top(), at("B"));
    // Once B holds it, the cover is B's alone: it goes with B, the hand-over's margin aside.
    panels::close(at("B"), {.seconds = 0.7f});
    run(1.3f);
    EXPECT_FALSE(at("Dim")->active());
}

/// A hand-over's gap is over once a panel holds the cover again, the next one or the closing one opened once more: a
/// cover left up for the rest of the margin would stand over nothing.
TEST(PanelMotion, AHandOverEndsOnceAPanelHoldsTheCoverAgain) {
    showTwoPanels();
    openWithCover("A");
    run(0.5f);
    panels::close(at("A"), {.seconds = 0.3f, .then = [] { openWithCover("B"); }, .thenAfter = 0.4f});
    run(0.45f);
    ASSERT_TRUE(at("B")->active());
    // B goes at once, well within the margin.
    panels::hide(at("B"));
    frame::step();
    EXPECT_FALSE(at("Dim")->active()) << "the gap outlasted the next panel";

    // A closes at once towards B, and opens again before B is due, holding the cover no longer: as a shop that
    // stands over the board undimmed.
    openWithCover("A");
    run(0.5f);
    panels::close(at("A"), {.seconds = 0, .then = [] { openWithCover("B"); }, .thenAfter = 0.4f, .plays = false});
    run(0.1f);
    panels::open(at("A"));
    frame::step();
    EXPECT_FALSE(at("Dim")->active()) << "the hand-over outlasted the reopen that called it off";
    run(0.8f);
    EXPECT_FALSE(at("B")->active());
}

TEST(PanelMotion, APanelWithItsOwnDimmerHandsOverToTheNextOnesCover) {
    showTwoPanels();
    panels::open(at("A"));
    run(0.5f);
    panels::close(
        at("A"),
        {.seconds = 0.35f, .then = [] { openWithCover("B"); }, .thenAfter = 0.5f, .handsOverTo = {{at("Dim")}}});
    run(0.4f);
    EXPECT_FALSE(at("A")->active());
    EXPECT_TRUE(at("Dim")->active()) << "nothing stands between the two";
    // A tap in the gap would be the back key of a panel that is gone, and would lock out the one to come.
    EXPECT_FALSE(dimmer().takesTaps());
    run(0.2f);
    EXPECT_TRUE(at("B")->active());
    EXPECT_TRUE(dimmer().takesTaps());
    panels::close(at("B"), {.seconds = 0.7f});
    run(1.3f);
    EXPECT_FALSE(at("Dim")->active());

    // Opened again as it goes, it calls the hand-over off: nothing comes up for it.
    panels::open(at("A"));
    run(0.5f);
    panels::close(at("A"), {.seconds = 0.35f, .then = [] {}, .thenAfter = 0.5f, .handsOverTo = {{at("Dim")}}});
    run(0.1f);
    panels::open(at("A"));
    run(0.5f);
    EXPECT_FALSE(at("Dim")->active());
}

TEST(PanelMotion, AHoldForAWaitThatLastsComesOnlyIfTheWaitIsNotOverFirst) {
    showTwoPanels();
    at("A")->setActive(true);
    panels::holdCoversAfter(at("A"), 0.5f, {{at("Dim")}});
    run(0.3f);
    EXPECT_FALSE(at("Dim")->active()) << "a short wait shows nothing";
    panels::releaseCovers(at("A"));
    run(0.5f);
    EXPECT_FALSE(at("Dim")->active()) << "the hold came after the wait was over";

    panels::holdCoversAfter(at("A"), 0.5f, {{at("Dim")}});
    run(0.6f);
    EXPECT_TRUE(at("Dim")->active());
    panels::releaseCovers(at("A"));
    run(0.1f);
    EXPECT_FALSE(at("Dim")->active());
}

TEST(PanelMotion, AHandOverToNothingLapsesInRealTimeWhenTheGameIsPaused) {
    showTwoPanels();
    openWithCover("A");
    run(0.5f);
    panels::close(at("A"), {.seconds = 0.3f, .then = [] {}, .thenAfter = 0.3f});
    run(0.35f);
    EXPECT_TRUE(at("Dim")->active());
    frame::setTimeScale(0);
    run(1);
    const bool up = at("Dim")->active();
    frame::setTimeScale(1);
    EXPECT_FALSE(up) << "a hand-over counted in game time outlasts a pause";
}

TEST(PanelMotion, ABackKeyInTheFrameOfATapOnCloseClosesItOnce) {
    showTwoPanels();
    openWithCover("A");
    run(0.5f);
    int afterCloses = 0;
    // The tap and the back key, one after the other in one frame.
    panels::close(at("A"), {.seconds = 0.7f, .afterClose = [&] { ++afterCloses; }});
    panels::close(at("A"), {.seconds = 0.1f, .releaseAfter = 0.f, .afterClose = [&] { ++afterCloses; }});
    EXPECT_TRUE(at("Dim")->active()) << "the second close may not change the first";
    run(1);
    EXPECT_EQ(afterCloses, 1);
    EXPECT_FALSE(at("A")->active());
    EXPECT_FALSE(at("Dim")->active());
}

TEST(PanelMotion, APanelShownAgainByHandIsOpenNotClosing) {
    showTwoPanels();
    panels::open(at("A"));
    run(0.3f);
    // It plays its own way out and hides itself; later something shows it again with a plain show.
    panels::close(at("A"), {.plays = false});
    EXPECT_TRUE(panels::isClosing(at("A")));
    at("A")->setActive(false);
    frame::step();
    at("A")->setActive(true);
    EXPECT_FALSE(panels::isClosing(at("A")));
    EXPECT_TRUE(panels::isOpen(at("A")));
    bool closed = false;
    panels::close(at("A"), {.seconds = 0.2f, .afterClose = [&] { closed = true; }});
    run(0.5f);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(at("A")->active());
}

TEST(PanelMotion, ACoverThatWaitsForThePanelsButtonsStaysDeafIfTheCloseComesFirst) {
    showTwoPanels();
    panels::open(at("A"), {.covers = {{at("Dim"), {.takesTaps = false}, 0.35f}}});
    EXPECT_FALSE(dimmer().takesTaps());
    run(0.4f);
    EXPECT_TRUE(dimmer().takesTaps());
    panels::close(at("A"), {.seconds = 0.7f, .deafens = true});
    run(0.1f);
    panels::open(at("A"), {.covers = {{at("Dim"), {.takesTaps = false}, 0.35f}}});
    run(0.1f);
    // The first open's wish lands now; it is not this open's.
    panels::close(at("A"), {.seconds = 0.7f, .deafens = true});
    run(0.5f);
    EXPECT_FALSE(dimmer().takesTaps());
}

TEST(PanelMotion, WhatWaitsForThePanelToComeInWaitsForTheOpenThatStands) {
    showTwoPanels();
    int ready = 0;
    const auto open = [&] { panels::open(at("A"), {.ready = [&] { ++ready; }, .readyAfter = 0.35f}); };
    open();
    run(0.1f);
    panels::close(at("A"));
    run(0.1f);
    // Opened again during its close: the first open's wait lands now, and is not this open's.
    open();
    run(0.2f);
    EXPECT_EQ(ready, 0);
    run(0.2f);
    EXPECT_EQ(ready, 1);
    // Hidden, by the owner or by hand, before it came in.
    open();
    run(0.1f);
    panels::hide(at("A"));
    run(0.5f);
    open();
    run(0.1f);
    at("A")->setActive(false);
    run(0.5f);
    EXPECT_EQ(ready, 1);
}

TEST(PanelMotion, APanelShownAgainAfterAMomentHiddenHoldsItsCoversAgain) {
    showTwoPanels();
    openWithCover("A");
    run(0.5f);
    panels::hide(at("A"));
    run(0.1f);
    EXPECT_FALSE(at("Dim")->active());
    panels::showAgain(at("A"));
    run(0.1f);
    EXPECT_TRUE(panels::isOpen(at("A")));
    EXPECT_TRUE(at("Dim")->active());
    // What the owner never opened has no covers to take up again.
    panels::hide(at("A"));
    panels::showAgain(at("B"));
    run(0.1f);
    EXPECT_TRUE(at("B")->active());
    EXPECT_FALSE(at("Dim")->active());
}

TEST(PanelMotion, APanelShownAgainBringsBackTheCoversOfThePanelsOpenInsideIt) {
    // As the play scene's host and the page in it that dims the board itself.
    show(R"(<use template="kit/Dimmer" name="Dim" active="false"/>
            <object name="Host" active="false"><object name="Page" active="false"/></object>)");
    panels::open(at("Host"), {.plays = false});
    panels::open(at("Host")->at("Page"), {.covers = {{at("Dim")}}, .plays = false});
    run(0.1f);
    ASSERT_TRUE(at("Dim")->active());
    panels::hide(at("Host"));
    run(0.1f);
    EXPECT_FALSE(at("Dim")->active()) << "a page hidden with its host lets go";
    panels::showAgain(at("Host"));
    run(0.1f);
    EXPECT_TRUE(at("Dim")->active()) << "the page is back with the host, and dims again";
}

TEST(PanelMotion, AnyOpenAndTopFollowThePanelsInFront) {
    // B has a dimmer of its own: it counts as much as the shared one.
    show(R"(<use template="kit/Dimmer" name="Dim" active="false"/>
            <use template="kit/Dimmer" name="Own" active="false"/>
            <object name="A" active="false"><Animator clips="kit/panel"/></object>
            <object name="B" active="false"><Animator clips="kit/panel"/></object>)");
    EXPECT_FALSE(panels::anyOpen());
    EXPECT_FALSE(panels::top());
    panels::open(at("B"), {.covers = {{at("Own")}}});
    EXPECT_TRUE(panels::anyOpen());
    EXPECT_EQ(panels::top(), at("B"));
    openWithCover("A");
    EXPECT_EQ(panels::top(), at("A"));
    panels::close(at("A"), {.seconds = 0.2f});
    EXPECT_EQ(panels::top(), at("B")) << "a closing panel is no longer in front";
    run(0.5f);
    EXPECT_FALSE(at("Dim")->active());
    panels::hide(at("B"));
    EXPECT_FALSE(panels::anyOpen());
    EXPECT_FALSE(at("Own")->active());
    EXPECT_FALSE(panels::top());
}

TEST(PanelMotion, APanelWithItsDimmerInsideItIsOpenUntilItIsHiddenByWhoever) {
    show(R"(<object name="C" active="false"><Animator clips="kit/panel"/>
                <use template="kit/Dimmer" name="Inside"/></object>)");
    const auto openThen = [](const std::function<void()>& hideIt, const char* how) {
        panels::open(at("C"));
        EXPECT_TRUE(panels::anyOpen()) << how;
        hideIt();
        EXPECT_FALSE(panels::anyOpen()) << how;
    };
    openThen([] { panels::hide(at("C")); }, "hidden by the owner");
    openThen([] { at("C")->setActive(false); }, "hidden by hand");
    openThen(
        [] {
            panels::close(at("C"), {.seconds = 0.3f});
            run(0.1f);
            EXPECT_TRUE(panels::anyOpen()) << "it stands over the scene until it is gone";
            run(0.4f);
        },
        "closed");
    // Shown again by hand, it is open: the answer follows the object, as `isOpen`'s does.
    at("C")->setActive(true);
    EXPECT_TRUE(panels::anyOpen());
}

}  // namespace
