#pragma once

// The frame of the panel table: a row names a panel, how it opens and closes and the cover it holds, and
// `runTheMoments` runs it through the moments at which an open, a close, a tap, the back key and a reply can meet.
// After each, its cover is up exactly while the panel is, and no cover is left with nothing on it that takes a tap.
// A folder adds its rows with a suite of its own over this fixture, beside its other tests.

#include <functional>
#include <ostream>
#include <string>

#include "core/screen/PanelMotion.h"
#include "drive/Targets.h"
#include "drive/monkey/Covers.h"
#include "engine/input/Input.h"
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
    /// The panel that its close gives way to under the same cover, as a dialog to the panel it came from; absent
    /// for one that closes to the scene.
    std::function<Ref<Object>()> follower = {};
};

inline void PrintTo(const PanelRow& row, std::ostream* out) {
    *out << row.name;
}

/// The name of a row as a test's name.
inline std::string rowName(const testing::TestParamInfo<PanelRow>& info) {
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

    /// The panel, or the one its close gave way to.
    bool panelShows() const {
        return row().panel()->activeInTree() || (row().follower && row().follower()->activeInTree());
    }

    /// Frame by frame for that long: a cover that goes down and comes up again has left a gap, as where one panel
    /// hands over to the next, or where a panel comes some time after the tap that opens it.
    void waitWatchingForGaps(float seconds, const char* moment) {
        if (!row().cover) return game.wait(seconds);
        bool wasUp = row().cover()->activeInTree(), dropped = false;
        for (double until = frame::time() + seconds; frame::time() < until;) {
            game.step();
            const bool up = row().cover()->activeInTree();
            if (up && dropped) {
                ADD_FAILURE() << moment << ": the cover went down and came up again";
                return;
            }
            dropped = dropped || (wasUp && !up);
            wasUp = up;
        }
    }

    /// Once every motion is over: the cover stands for the panel, and nothing is left bare.
    void expectSettled(const char* moment) {
        game.wait(1.5f);
        const bool shown = panelShows();
        if (row().cover) {
            EXPECT_EQ(row().cover()->activeInTree(), shown)
                << moment << ": the cover is " << (shown ? "down under the open panel" : "up with the panel gone");
        }
        for (const Ref<Object>& bare : covers::bare()) ADD_FAILURE() << moment << ": " << bare->path() << " is bare";
    }

    /// Every case starts with the panel closed, and the one it gives way to.
    void closeIfOpen() {
        for (int tries = 0; tries < 4 && panelShows(); ++tries) {
            back();
            game.wait(1.5f);
        }
        ASSERT_FALSE(panelShows()) << "the back key does not close it";
    }

    /// Opens, closes, taps, back keys and replies that meet, with the cover as the judge after each.
    void runTheMoments() {
        open();
        waitWatchingForGaps(1, "as it opens");
        ASSERT_TRUE(row().panel()->activeInTree()) << "it did not open";
        expectSettled("opened");
        back();
        waitWatchingForGaps(1, "as it closes");
        expectSettled("closed by the back key");
        ASSERT_FALSE(row().panel()->activeInTree()) << "the back key did not close it";
        if (row().follower) {
            EXPECT_TRUE(row().follower()->activeInTree()) << "it did not give way to the panel it came from";
        }
        closeIfOpen();

        open();
        game.wait(0.1f);
        back();
        expectSettled("closed during its open");
        closeIfOpen();

        open();
        game.wait(1);
        back();
        game.wait(0.15f);
        row().open();
        // Some panels refuse it while they go, some call the close off: either way the cover follows.
        expectSettled("opened during its close");
        closeIfOpen();

        open();
        game.wait(1);
        tapCloseWithBack();
        expectSettled("the back key in the frame of a tap on its close");
        EXPECT_FALSE(row().panel()->activeInTree());
        closeIfOpen();

        // A reply that asks for it as it comes in, and again as it goes.
        open();
        game.wait(0.1f);
        frame::post(row().open);
        game.wait(1);
        back();
        game.wait(0.1f);
        frame::post(row().open);
        expectSettled("a reply during the tweens");
        closeIfOpen();
        expectSettled("closed after the replies");
    }
};
