#pragma once

#include <memory>
#include <optional>
#include <string>

#include "board/Board.h"
#include "board/Kinds.h"
#include "engine/base/List.h"

/// What the home scene knows of a level before it is entered.
struct LevelPreview {
    /// Reads level `mapName` of the set `type`. If it cannot be played, this logs why and tells the player.
    static std::optional<LevelPreview> MapReader(const std::string& mapName, int type);

    GameMode GameType{};
    /// The goals of the first board, in the mode that collects.
    List<Goal> GameInfo;
    /// The number of further boards.
    int ChildMapCount = 0;
    /// The first board, unbuilt.
    std::shared_ptr<ChildMap> board;
};
