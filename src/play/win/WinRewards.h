#pragma once

/// What a won level pays and unlocks. The level is `PLayerInfo::MapPlayer`.
namespace WinRewards {

/// Pays `coins` and, for a main level, energy and a star; unlocks the next level; saves. Call it once for a win.
void grant(int coins);

}  // namespace WinRewards
