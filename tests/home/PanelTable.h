// The frame of the panel table: a row names a panel, how it opens and closes and the cover it holds. The cases
// are in PanelTableTest.cpp; a folder instantiates `PanelTable` over its own rows, named by `panelRowName`.

#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "drive/Targets.h"
#include "drive/monkey/Covers.h"
#include "engine/input/Input.h"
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
};

inline void PrintTo(const PanelRow& row, std::ostream* out) {
    *out << row.name;
}

inline std::string panelRowName(const testing::TestParamInfo<PanelRow>& info) {
    std::string name = info.param.name;
    std::erase(name, ' ');
    return name;
}

class PanelTable : public HomeFixture, public testing::WithParamInterface<PanelRow> {
protected:
    void SetUp() override {
        if (std::string_view(row().scene) == "home")
            enter();
        else
            game.run(row().scene);
    }

    const PanelRow& row() const { return GetParam(); }

    void open() {
        if (*row().openTaps)
            game.run(row().openTaps);
        else
            row().open();
    }

    /// The back key, as a player presses it.
    void back() { game.run("back"); }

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
        const bool shown = row().panel()->activeInTree();
        if (row().cover) {
            EXPECT_EQ(row().cover()->activeInTree(), shown)
                << moment << ": the cover is " << (shown ? "down under the open panel" : "up with the panel gone");
        }
        for (const Ref<Object>& bare : covers::bare()) ADD_FAILURE() << moment << ": " << bare->path() << " is bare";
    }

    /// Every case starts with the panel closed.
    void closeIfOpen() {
        for (int tries = 0; tries < 3 && row().panel()->activeInTree(); ++tries) {
            back();
            game.wait(1.5f);
        }
        ASSERT_FALSE(row().panel()->activeInTree()) << "the back key does not close it";
    }
};
