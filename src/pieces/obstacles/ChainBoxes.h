#pragma once

#include "pieces/JewelObj.h"

/// Coloured chain boxes and vine-linked boxes, which break one after the other with their group.
namespace ChainBoxes {

/// If the box is of that colour, queues it with all that are joined to it, and returns true.
bool queueGroupOfColour(const JewelObj& box, int colour);
/// Queues the boxes that are joined to a vine-linked box that has just broken.
void ChainBox_BBrokenAround(const JewelObj& box);
/// The effect and the look of the lives that a box of either kind has left.
void showLife(Ref<JewelObj> box);

}  // namespace ChainBoxes
