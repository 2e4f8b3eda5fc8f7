#pragma once

#include "engine/assets/Sprite.h"

struct Board;

/// A goal's picture is the picture of the thing on the board: of its colour, and as many layers deep as most of them
/// are. Whatever is clear on the board has a backing in the "Goals" atlas under the same name, or it would fade into
/// the panel.
namespace GoalPictures {

/// For a built board, what it holds; for one that is only read, what its level file starts it with. A goal of nothing
/// on the board shows the thing as it comes, with the fewest layers.
Sprite of(int kind, const Board& board);
/// Whether the kind is a goal other than a colour.
bool isThing(int kind);

}  // namespace GoalPictures
