#pragma once

#include <string>

#include "engine/base/List.h"

/// What must hold whenever the player has the board, for tests and the bot.
namespace BoardAudit {

/// Whether a drag would be read now.
bool isInputOpen();
/// One line for each breach; empty when every piece is in the grid once, at rest and drawn on its cell, and no square
/// is empty that a fall or the refill could fill. Meaningful from the first move on, while the input is open.
List<std::string> faults();

}  // namespace BoardAudit
