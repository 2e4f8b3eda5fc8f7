#pragma once

#include "match/MoveSearch.h"

/// What the driver's bot knows of the goals, beyond the weights that it shares with `AIGame`.
namespace bot {

int valueOf(const MoveSearch::SupportPos& move);
/// Whether moves on the live board can still serve a goal, or win a key.
bool hasWork();

}  // namespace bot
