#pragma once

#include "board/GraphInfo.h"
#include "pieces/JewelObj.h"

/// What one match does to the live board. In its list of pieces, an empty square leaves an absent entry.
namespace MatchClearing {

/// Three pieces just go; more leave a special piece behind.
void clear(const MatchingGraphInfo& match);
/// Where the special goes when a bomb stands on `pos`: a neighbour that is in the match or empty, or else `pos`.
GridPos GetNewPos(const Pieces& list, GridPos pos);

}  // namespace MatchClearing
