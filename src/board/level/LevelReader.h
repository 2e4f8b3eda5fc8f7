#pragma once

#include <string>

#include "board/Board.h"

/// Brings a level's files into the play scene.
namespace LevelReader {

/// Reads the named level of the set being played: makes its first board live but leaves it unbuilt, builds every
/// further board, and stores the rows of a long one. Throws `Error`, naming text and token, before it changes anything.
void MapReader(const std::string& mapName);
/// Makes the board's goal and guided moves those of the play controller.
void takeRules(const ChildMap& board);

}  // namespace LevelReader
