#pragma once

#include "board/Board.h"

struct DongTaiNanDuConfig;

/// Dongtai nandu: eases the colour weights for a player who keeps failing the newest level. The row of that level
/// applies to whichever board is given.
void applyDifficulty(Board& board, const List<DongTaiNanDuConfig>& table, int unlockedLevel);
