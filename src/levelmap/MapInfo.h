#pragma once

#include <string>

#include "boosters/shared/PreLevelBoosters.h"

/// How a level is to be played. A bar or jigsaw level holds one while it waits for the server's permission.
struct MapInfo : BoosterChoice {
    /// The character beside the board; empty for none.
    std::string RuleName;
    /// The pair of backgrounds, from 0.
    int SceneIndex = 0;
    /// A level of the bar or of the jigsaw (pintu) activity; the bubble (paopao) activity is running.
    bool is_Bar = false, Is_Pintu = false, is_Paopao = false;
    /// The play scene asks for another try.
    bool Is_restart = false;

    /// The setting of the levels that start without the pop-up.
    static MapInfo forFirstLevels() {
        MapInfo info;
        info.RuleName = "QWA";
        return info;
    }
};
