// The frame of the panel table: a row (PanelRow.h) names a panel, how it opens and closes and the cover it holds,
// and every frame of every case is judged (PanelFrames.h). The cases are in PanelTableTest.cpp; a folder
// instantiates `PanelTable` over its own rows, named by `panelRowName`.

#pragma once

#include <functional>
#include <string>

#include "core/screen/PanelMotion.h"
#include "drive/Targets.h"
#include "drive/monkey/Covers.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Frame.h"
#include "engine/ui/Control.h"
#include "home/HomeFixture.h"
#include "home/PanelFrames.h"
#include "home/PanelRow.h"

/// Runs a row's `before` ahead of the game, which the fixture makes as it is made.
struct BeforeTheGame {
    BeforeTheGame() {
        if (const std::function<void()>& before = testing::WithParamInterface<PanelRow>::GetParam().before) before();
    }
};

/// Made before the game, whose every frame it judges.
struct FramesJudged {
    PanelFrames frames{testing::WithParamInterface<PanelRow>::GetParam()};
};

class PanelTable : private BeforeTheGame,
                   protected FramesJudged,
                   public HomeFixture,
                   public testing::WithParamInterface<PanelRow> {
protected:
    PanelTable() : HomeFixture({.runFrame = [this] { judgedFrame(); }}) {}

    void SetUp() override {
        if (std::string_view(row().scene) == "home")
            enter();
        else
            game.run(row().scene);
        // Where the back key is not the panel's, the game's question whether to leave is answered unseen.
        game.run("host choose GameExit Stay");
        scene_ = scenes::current();
        coversBefore_ = covers::up();
        frames.start(coversBefore_);
    }

    void TearDown() override { frames.stop(); }

    /// What the case is at: each frame from here is judged as part of it, and its failures name it.
    void at(const char* moment) { frames.at(moment); }

    const PanelRow& row() const { return GetParam(); }

    /// Some panels close by leaving their scene, as a level's result leads home: the next case comes back.
    bool inItsScene() const { return scenes::current() == scene_; }

    void open() {
        if (!inItsScene()) {
            game.run(row().scene);
            ASSERT_EQ(scenes::current(), scene_) << row().scene << " does not lead back";
        }
        frames.openAsked();
        if (*row().openTaps)
            game.run(row().openTaps);
        else
            row().open();
    }

    /// The call behind the taps, made at once: in a scene that it was leaving, nothing is left to open.
    void openNow() {
        if (!inItsScene()) return;
        frames.openAsked();
        row().open();
    }

    /// The back key, as a player presses it.
    void back() { game.run("back"); }

    /// As a player closes it: by the back key, or by its button where the key passes over it.
    void close() {
        if (!inItsScene()) return;
        frames.closeAsked();
        if (row().backCloses) return back();
        tap(*row().closeButton());
    }

    void tap(const Object& button) {
        const Vec2 point = targets::screenPosition(button);
        input::inject::pointerDown(point);
        game.step();
        input::inject::pointerUp(point);
        game.step();
    }

    /// Long enough for every motion of an open or a close to be over.
    float settleSeconds() const { return std::max({1.5f, row().openSeconds, row().closeSeconds}); }

    /// Shown, for a panel that may have gone with the panel that made it, or with its scene.
    bool shown(const std::function<Ref<Object>()>& of) const {
        const Ref<Object> object = of && inItsScene() ? of() : Ref<Object>();
        return object && object->activeInTree();
    }
    bool panelShown() const { return shown(row().panel); }
    bool nextShown() const { return shown(row().next); }

    /// Closes it, and what comes after it must follow.
    void closeAndHandOver() {
        close();
        for (int frame = 0; frame < 3 * 60 && !nextShown(); ++frame) game.step();
        EXPECT_TRUE(nextShown()) << "nothing came after it within three seconds";
    }

    /// Its close, and the other way to close it a moment later, during the first one's close: a tap on its button
    /// after the back key, or the back key after a tap on its button.
    void closeTwice(bool tapFirst) {
        if (!inItsScene()) return;
        frames.closeAsked(!tapFirst);
        if (tapFirst)
            tap(*row().closeButton());
        else
            back();
        game.wait(0.1f);
        if (!inItsScene()) return;
        if (tapFirst)
            back();
        else if (shown(row().closeButton))
            tap(*row().closeButton());
    }

    /// A tap on the close button whose release lands in the same frame as the back key, which is heard first.
    void tapCloseWithBack() {
        if (!inItsScene()) return;
        frames.closeAsked(true);
        const Vec2 point = targets::screenPosition(*row().closeButton());
        input::inject::pointerDown(point);
        game.step();
        input::inject::pointerUp(point);
        input::inject::back();
        game.step();
    }

    /// Once every motion is over: the cover stands for the panel, and nothing is left bare. With the panel gone and
    /// no other come in its place, no cover is up that was not before it came: this holds for a panel whose dimmer
    /// is its own, or that has none, as well.
    void expectSettled(const char* moment) {
        game.wait(settleSeconds());
        frames.expectReopenRanOn();
        const bool standing = panelShown() || nextShown();
        if (row().cover) {
            EXPECT_EQ(shown(row().cover), standing)
                << moment << ": the cover is " << (standing ? "down under the open panel" : "up with the panel gone");
        }
        if (row().clearOf && panelShown()) {
            for (const Ref<Object>& backdrop : row().clearOf())
                EXPECT_FALSE(backdrop->activeInTree()) << moment << ": " << backdrop->path() << " dims it";
        }
        for (const Ref<Object>& bare : covers::bare())
            if (!answersItself(bare)) ADD_FAILURE() << moment << ": " << bare->path() << " is bare";
        if (standing || !inItsScene() || panels::top()) return;
        for (const Ref<Object>& cover : covers::up())
            if (!coversBefore_.contains(cover)) ADD_FAILURE() << moment << ": " << cover->path() << " is left up";
    }

    /// An overlay that a tap anywhere closes, as a reward's preview, has nothing above its cover that takes a tap:
    /// the cover answers for it, but only while the overlay is shown on it and the cover listens. A cover left up
    /// without it, or deaf, is bare as any other.
    bool answersItself(const Ref<Object>& cover) const {
        if (!row().cover || !row().closeButton || !panelShown() || cover != row().cover()) return false;
        const Ref<Control> tap = cover->get<Control>();
        return row().closeButton() == cover && tap && tap->listening();
    }

    /// Every case starts with the panel closed, and what it leads to. A tap on the cover closes that, as a tap
    /// on a cover is the back key.
    void closeIfOpen() {
        for (int tries = 0; tries < 3 && panelShown(); ++tries) {
            close();
            game.wait(settleSeconds());
        }
        ASSERT_FALSE(panelShown()) << "it does not close";
        // Where the panel that came after it lies over the corner, the back key itself.
        for (int tries = 0; tries < 4 && nextShown(); ++tries) {
            frames.closeAsked();
            if (row().nextCloseButton)
                tap(*row().nextCloseButton());
            else
                game.run(tries % 2 == 0 ? "tap 5 5" : "back");
            game.wait(settleSeconds());
        }
        ASSERT_FALSE(nextShown()) << "what came after it does not close";
    }

private:
    void judgedFrame() {
        frame::step();
        frames.afterFrame();
    }

    std::string scene_;
    List<Ref<Object>> coversBefore_;
};
