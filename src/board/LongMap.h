#pragma once

#include <optional>

#include "board/Records.h"

/// A piece of a long board that is outside the window.
struct JewelLogicInfo {
    /// The piece code that it came from.
    int txtId = 0;
    /// Until it has been built, a colour that its code leaves to chance may be missing.
    Jewel jewel;
    /// It has been in the window, so `jewel` is its whole state and the code no longer counts.
    bool wasBuilt = false;
};

/// A cell of a long board that is outside the window.
struct GribCellLogicInfo {
    Cell cell;
    int CellCode = CellCodes::Hole;
    int ChildType = 0;
    int AdditionalState = 0;
};

/// Nine columns of any height, row 0 at the bottom. A square outside throws.
template <class T>
class TallGrid {
public:
    explicit TallGrid(int rows = 0) : rows_(List<List<T>>::filled(rows, List<T>::filled(boardSize))) {}

    T& operator()(int x, int row) { return rows_[row][x]; }
    const T& operator()(int x, int row) const { return rows_[row][x]; }

private:
    List<List<T>> rows_;
};

/// The store of a long board. It describes the rows outside the window; the live board describes those inside.
struct LongMap {
    TallGrid<std::optional<JewelLogicInfo>> longMapJewelData;
    TallGrid<GribCellLogicInfo> longMapCellData;
    /// The store row of the window's bottom row.
    int curlongMapRow = 0;
    int longMapMaxRow = 0;
    /// The window follows a drop target that sinks below the source row, and brings it to the target row.
    int LongMapSourceRow = 0;
    int LongMapTargetRow = 0;
};
