#pragma once

#include "pieces/JewelObj.h"

/// Honey and locks, and the pieces that they hold.
namespace Covers {

/// Shows the layers that a honey cover has left. The last one lets its piece show through.
void peelHoney(Ref<JewelObj> cover, bool withSound);
/// Turns a cover that is down to one life into the piece that it held.
void open(Ref<JewelObj> cover);

}  // namespace Covers
