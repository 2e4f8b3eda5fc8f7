#pragma once

#include "engine/scene/Object.h"

/// What a continue or an advert gives on top. It waits in the play controller's statics until the board has room.
enum class BonusPiece { Bomb, SmallBomb, Row, Column, ExtraSteps };

namespace BonusPieces {

/// Shows one or two bonuses in the slots "1" and "2" of `frame`.
void show(const List<BonusPiece>& bonuses, Object& frame);
/// Any bonus that is still waiting stays.
void grant(const List<BonusPiece>& bonuses);

}  // namespace BonusPieces
