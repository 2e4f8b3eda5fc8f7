// A row of the panel table (PanelTable.h): a panel, how it opens and closes, and the cover it holds.

#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "engine/base/List.h"
#include "engine/scene/Object.h"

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
    /// An open while it closes calls the close off and it stays; false where it lets the close run on to the hide.
    bool reopenCallsOff = true;
    /// When its close lets go of the cover, in seconds from the close; by default in the frame it is hidden.
    std::optional<float> releaseAfter = {};
    /// Where the back key closes it in a way of its own (`backCloses` false): when that close lets go of the cover, in
    /// seconds from it. That close hands over to nothing.
    std::optional<float> backReleaseAfter = {};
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
