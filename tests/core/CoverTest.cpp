#include <gtest/gtest.h>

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
    panels::open(at(name));
    dimmer().hold(at(name));
}

TEST(Cover, StaysUpWhileAnyPanelHoldsItWhateverTheOrderOfTheirCloses) {
    showTwoPanels();
    openWithCover("A");
    openWithCover("B");
    run(0.5f);
    // A closes after B opened: its close must not take B's cover down.
    dimmer().release(at("A"));
    panels::close(at("A"), 0, 0.7f);
    run(1);
    EXPECT_FALSE(at("A")->active());
    EXPECT_TRUE(at("Dim")->active());
    // B goes without a word to the cover: its hold lapses with it.
    panels::close(at("B"), 0, 0.7f);
    run(1);
    EXPECT_FALSE(at("Dim")->active());
    EXPECT_FALSE(Cover::anyHeld());
}

TEST(Cover, AHoldThatLandsAfterItsPanelWentIsNeverShown) {
    showTwoPanels();
    openWithCover("A");
    panels::close(at("A"), 0, 0.2f);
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
    panels::close(at("A"), 0, 0.7f, [&] { afterClose = true; });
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
        panels::close(at("A"), 0, 0.7f, [&] { ++afterCloses; });
        run(0.3f);
    }
    EXPECT_FALSE(at("A")->active());
    EXPECT_EQ(afterCloses, 1);
}

}  // namespace
