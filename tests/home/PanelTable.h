#pragma once

// Every panel, at home and in a level, run through the moments at which an open, a close, a tap, the back key and a
// reply can meet. After each, its cover is up exactly while the panel is, and no cover is left with nothing on it
// that takes a tap. Each folder lists its own panels with an `INSTANTIATE_TEST_SUITE_P` over `PanelTable`.

#include <functional>
#include <string>

#include "core/screen/PanelMotion.h"
#include "drive/Targets.h"
#include "drive/monkey/Covers.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Frame.h"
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
    /// The backdrop it holds; absent for a panel whose dimmer is a part of it.
    std::function<Ref<Object>()> cover;
    /// How a player closes it. In a level the back key asks to leave the game, so there it is a tap on its close.
    const char* closeTaps = "back";
};

inline void PrintTo(const PanelRow& row, std::ostream* out) {
    *out << row.name;
}

/// The name of a row as a test's name.
inline std::string panelRowName(const testing::TestParamInfo<PanelRow>& info) {
    std::string name = info.param.name;
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
}

class PanelTable : public HomeFixture, public testing::WithParamInterface<PanelRow> {
protected:
    void SetUp() override {
        if (std::string_view(row().scene) == "home") {
            enter();
        } else {
            // Unseen, the back key's question whether to leave the game is answered "stay".
            game.run("host start\nhost choose GameExit Stay");
            game.run(row().scene);
        }
        scene_ = scenes::current();
    }

    const PanelRow& row() const { return GetParam(); }

    /// Some panels close by leaving their scene, as a level's result leads home: the next case comes back.
    bool inItsScene() const { return scenes::current() == scene_; }
    bool shown() const { return inItsScene() && row().panel()->activeInTree(); }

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

    /// The call behind the taps, made at once: in a level that it was leaving, nothing is left to open.
    void openNow() {
        if (inItsScene()) row().open();
    }

    /// The back key, as a player presses it, or a tap on the close where the back key is not the panels'.
    void back() {
        if (inItsScene()) game.run(row().closeTaps);
    }

    /// A tap on the close button whose release lands in the same frame as the back key.
    void tapCloseWithBack() {
        const Vec2 point = targets::screenPosition(*row().closeButton());
        input::inject::pointerDown(point);
        game.step();
        input::inject::pointerUp(point);
        input::inject::back();
        game.step();
    }

    /// Once every motion is over: the cover stands for the panel, and nothing is left bare.
    void expectSettled(const char* moment) {
        game.wait(1.5f);
        if (!inItsScene()) return;
        const bool shown = this->shown();
        if (row().cover) {
            EXPECT_EQ(row().cover()->activeInTree(), shown)
                << moment << ": the cover is " << (shown ? "down under the open panel" : "up with the panel gone");
        }
        for (const Ref<Object>& bare : covers::bare()) ADD_FAILURE() << moment << ": " << bare->path() << " is bare";
    }

    /// Every case starts with the panel closed.
    void closeIfOpen() {
        for (int tries = 0; tries < 3 && shown(); ++tries) {
            back();
            game.wait(1.5f);
        }
        ASSERT_FALSE(shown()) << "the back key does not close it";
    }

private:
    std::string scene_;
};
