#pragma once

#include <gmock/gmock.h>

#include "core/DataLoader.h"
#include "drive/Driver.h"
#include "drive/Levels.h"
#include "play/GameController.h"
#include "support/TestLevel.h"

/// The real play scene, played by drags.
class PlayFixture : public testing::Test {
protected:
    /// Two moves that do not disturb each other: three of colour 0 on the left, three of colour 2 on the right.
    static TestLevel twoMoves(List<Goal> goals = {{0, 999}}, int steps = 20) {
        return {.pieces = "0 1 0 0 # 2 3 2 2", .goals = std::move(goals), .steps = steps, .refill = false};
    }

    void enter(const TestLevel& level) {
        level.install();
        game.run("level " + level.name);
    }
    void moveLeft() { game.run("swap 0 0 1 0\nsettle"); }
    void moveRight() { game.run("swap 5 0 6 0\nsettle"); }
    void openQuitPanel() { game.run("tap Setting\nwait 0.4\ntap Leave_Button"); }

    Driver game;
    Player& player = DataLoader::player;
};
