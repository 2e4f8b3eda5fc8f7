#pragma once

#include <memory>
#include <optional>
#include <string>

#include "board/Board.h"
#include "board/Kinds.h"
#include "engine/base/List.h"

/// One thing that a level asks for: in the mode that collects, a goal and the board whose look its picture takes;
/// in the other modes, the mode alone.
struct LevelGoal {
    GameMode mode{};
    Goal goal;
    std::shared_ptr<const ChildMap> board;
};

/// What the home scene knows of a level before it is entered.
struct LevelPreview {
    /// Reads level `mapName` of the set `type`. If it cannot be played, this logs why and tells the player.
    static std::optional<LevelPreview> MapReader(const std::string& mapName, int type);

    /// The mode of the first board.
    GameMode GameType{};
    /// What all the boards played one after another ask for, in their order. A kind that several boards collect is
    /// one goal with their sum, and a mode other than collecting comes once. A long board's segments and a jigsaw
    /// set's boards have no goals of their own.
    List<LevelGoal> GameInfo;
    /// The number of further boards.
    int ChildMapCount = 0;
    /// The first board, unbuilt.
    std::shared_ptr<ChildMap> board;
};
