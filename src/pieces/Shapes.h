#pragma once

#include "pieces/JewelObj.h"

/// The lines and squares that `piece` would complete on the live board if it stood at `pos` in colour `type`.
/// `bonus` is put into a result that is not empty; `is_new` lists only pieces of this refill.
namespace Shapes {

Pieces GetRow(const JewelObj& piece, GridPos pos, int type, Ref<JewelObj> bonus, bool is_new);
Pieces GetCollumn(const JewelObj& piece, GridPos pos, int type, Ref<JewelObj> bonus, bool is_new);
Pieces GetFourfold(const JewelObj& piece, GridPos pos, int type, Ref<JewelObj> bonus, bool is_new);
/// The best shape that the three queries' results, taken without a bonus, give at `pos`.
Pieces ListPlus(Pieces column, Pieces row, Pieces square, Ref<JewelObj> bonus, GridPos pos);
/// The shape that the piece stands in.
Pieces getList(Ref<JewelObj> piece);

}  // namespace Shapes
