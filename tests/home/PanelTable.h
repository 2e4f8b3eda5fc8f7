// The frame of the panel table: a row names a panel, how it opens and closes and the cover it holds. The cases
// are in PanelTableTest.cpp; a folder instantiates `PanelTable` over its own rows, named by `panelRowName`.

#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "core/screen/PanelMotion.h"
#include "drive/Targets.h"
#include "drive/monkey/Covers.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Control.h"
#include "home/HomeFixture.h"

struct PanelRow {
    const char* name;
    /// Where it opens: "home", or the driver's line that leads there, as "level 5".
    const char* scene;
    /// Through the taps a player makes; empty for a panel that only a feature opens.
    const char* openTaps;
    /// The call behind those taps, for an open that comes while the panel closes, or as a reply.
    std::function<void()> open;
    std::function<Ref<Object>()> panel, closeButton;
    /// The backdrop it holds; absent for a panel whose dimmer is a part of it, or that stands over no cover. Where it
    /// is the close button as well, the panel is an overlay that a tap anywhere closes.
    std::function<Ref<Object>()> cover;
    /// What its close may give the screen back to, under the same cover, as the bar after the pop-up of its level.
    std::function<Ref<Object>()> next = {};
    /// What closes `next` where neither a tap on the corner nor the back key does, as the replay page's own button.
    std::function<Ref<Object>()> nextCloseButton = {};
    /// Backdrops that stay down while it is up, for a screen that shows the scene through: the host's dimmers under
    /// a level's win screen.
    std::function<List<Ref<Object>>()> clearOf = {};
    /// Its close hands over to `next`, and the cover, where it has one, stays up in between.
    bool handsOver = false;
    /// False for a panel that only its close button closes: the back key passes over it.
    bool backCloses = true;
    /// From the open until it can be closed: its tween, or the coming of what closes it.
    float openSeconds = 1;
    /// From the close until it is gone, where that outlasts the tweens, as a count-up before the screen is left.
    float closeSeconds = 0;
    /// Runs before the game is made, for what no tap can do: a WeChat login, or an activity that the server lists.
    std::function<void()> before = {};
};

inline void PrintTo(const PanelRow& row, std::ostream* out) {
    *out << row.name;
}

inline std::string panelRowName(const testing::TestParamInfo<PanelRow>& info) {
    std::string name = info.param.name;
    std::erase(name, ' ');
    return name;
}

/// Runs a row's `before` ahead of the game, which the fixture makes as it is made.
struct BeforeTheGame {
    BeforeTheGame() {
        if (const std::function<void()>& before = testing::WithParamInterface<PanelRow>::GetParam().before) before();
    }
};

class PanelTable : private BeforeTheGame, public HomeFixture, public testing::WithParamInterface<PanelRow> {
protected:
    void SetUp() override {
        if (std::string_view(row().scene) == "home")
            enter();
        else
            game.run(row().scene);
        // Where the back key is not the panel's, the game's question whether to leave is answered unseen.
        game.run("host choose GameExit Stay");
        scene_ = scenes::current();
        coversBefore_ = covers::up();
    }

    const PanelRow& row() const { return GetParam(); }

    /// Some panels close by leaving their scene, as a level's result leads home: the next case comes back.
    bool inItsScene() const { return scenes::current() == scene_; }

    void open() {
        if (!inItsScene()) {
            game.run(row().scene);
            ASSERT_EQ(scenes::current(), scene_) << row().scene << " does not lead back";
        }
        if (*row().openTaps)
            game.run(row().openTaps);
        else
            row().open();
    }

    /// The call behind the taps, made at once: in a scene that it was leaving, nothing is left to open.
    void openNow() {
        if (inItsScene()) row().open();
    }

    /// The back key, as a player presses it.
    void back() { game.run("back"); }

    /// As a player closes it: by the back key, or by its button where the key passes over it.
    void close() {
        if (!inItsScene()) return;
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

    /// Closes it, and its cover must stay up in every frame until the next panel is there.
    void closeAndHandOver(const char* moment) {
        close();
        constexpr int frames = 3 * 60;
        for (int frame = 0; frame < frames && !nextShown(); ++frame) {
            if (row().cover && !shown(row().cover)) {
                ADD_FAILURE() << moment << ": the cover fell in the hand-over, " << frame << " frames in";
                break;
            }
            game.step();
        }
        EXPECT_TRUE(nextShown()) << moment << ": nothing came after it within three seconds";
    }

    /// A tap on the close button whose release lands in the same frame as the back key.
    void tapCloseWithBack() {
        if (!inItsScene()) return;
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
            if (row().nextCloseButton)
                tap(*row().nextCloseButton());
            else
                game.run(tries % 2 == 0 ? "tap 5 5" : "back");
            game.wait(settleSeconds());
        }
        ASSERT_FALSE(nextShown()) << "what came after it does not close";
    }

private:
    std::string scene_;
    List<Ref<Object>> coversBefore_;
};
