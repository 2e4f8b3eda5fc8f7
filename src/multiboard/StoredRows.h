#pragma once

#include "board/Board.h"
#include "board/LongMap.h"

/// Turns the records of a long board into pieces and cells, and back. What is built here enters no grid.
namespace StoredRows {

/// A random piece is drawn now, with the live board's weights and no test for matches.
std::optional<JewelLogicInfo> getJewelLogicDataFormTxtData(const TxtJewelObj& entry);

/// `pos` is a square of the window, or of the row just above or below it.
Ref<JewelObj> TempJewelInstantiate(GridPos pos, const JewelLogicInfo& info);
/// `is_bottom` shows the drop marker; `longmap_y`, the row in the store, gives the cell its shade.
Ref<CellObj> TempCellInstantiate(GridPos pos, const GribCellLogicInfo& cellinfo, bool is_bottom, int longmap_y);

JewelLogicInfo recordOf(const JewelObj& piece);
GribCellLogicInfo recordOf(const CellObj& cell);
TxtCellObj entryOf(const GribCellLogicInfo& cellinfo);

}  // namespace StoredRows
