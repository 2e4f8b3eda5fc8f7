/*
 * Converts between the level's text entries, the records kept in the store, and live pieces and
 * cells. A record either names a piece by its text code or, once `wasBuilt` is set or the code is
 * Random, carries the state to rebuild it from. LongBoard uses the builders for rows that come in
 * and recordOf for rows that go out.
 */
#include "multiboard/StoredRows.h"

#include "board/cells/CellBuilder.h"
#include "board/cells/CellObj.h"
#include "board/cells/CellRules.h"
#include "board/spawn/ColourDraw.h"
#include "board/spawn/PieceBuilder.h"
#include "board/spawn/PieceCodes.h"
#include "pieces/JewelObj.h"

std::optional<JewelLogicInfo> StoredRows::getJewelLogicDataFormTxtData(const TxtJewelObj& entry) {
    if (entry.Type == PieceCode::None) return std::nullopt;
    if (entry.Type != PieceCode::Random) return JewelLogicInfo{entry.Type, PieceCodes::recordOf(entry.Type)};

    // The draw may give a colour or the number of a piece kind. What cannot match as a colour is
    // taken as a kind and gets no colour. `txtId` stays Random in both cases.
    const int drawn = ColourDraw::RandomJewelType(liveBoard());
    if (Colour::canMatch(drawn)) return JewelLogicInfo{entry.Type, {.Type = PieceKind::Jewel, .JewelType = drawn}};
    return JewelLogicInfo{entry.Type, {.Type = static_cast<PieceKind>(drawn), .JewelType = Colour::None}};
}

Ref<JewelObj> StoredRows::TempJewelInstantiate(GridPos pos, const JewelLogicInfo& info) {
    // A fixed piece that has not been in play is built from its code alone. A random one must use
    // the stored state, or its draw would be lost.
    if (!info.wasBuilt && info.txtId != PieceCode::Random)
        return PieceBuilder::ObstacleInstantiate(liveBoard(), pos, {.Type = info.txtId}, false);

    Jewel state = info.jewel;
    state.JewelPosition = pos;
    return PieceBuilder::instantiateFromState(state, info.txtId);
}

Ref<CellObj> StoredRows::TempCellInstantiate(GridPos pos, const GribCellLogicInfo& cellinfo, bool is_bottom,
                                             int longmap_y) {
    Cell state = cellinfo.cell;
    // The record may hold the square where the cell last stood, so the position is set anew.
    state.CellPosition = pos;
    const Ref<CellObj> cell = CellBuilder::CellInstantiate(state, entryOf(cellinfo), Vec3(pos, 0));
    if (is_bottom && state.Type != CellKind::Airwall) cell->showDropDestination(true);
    // Shaded by the store row, not the window row, so that a cell keeps its shade wherever the
    // window stands.
    CellRules::shade(*cell, {pos.x, longmap_y});
    return cell;
}

/// The marks of a pass are left behind.
JewelLogicInfo StoredRows::recordOf(const JewelObj& piece) {
    const Jewel& jewel = piece.jewel;
    // `wasBuilt` makes TempJewelInstantiate restore this state: a piece written back with a
    // `JewelLife` of 1 returns with 1. The position is left out, as it is given again on building.
    return {.txtId = piece.txtId,
            .jewel = {.Type = jewel.Type,
                      .JewelType = jewel.JewelType,
                      .JewelLife = jewel.JewelLife,
                      .JewelPower = jewel.JewelPower,
                      .JewelShowLife = jewel.JewelShowLife,
                      .is_random = jewel.is_random},
            .wasBuilt = true};
}

GribCellLogicInfo StoredRows::recordOf(const CellObj& cell) {
    return {cell.cell, cell.CellCode, cell.ChildType, cell.AdditionalState};
}

TxtCellObj StoredRows::entryOf(const GribCellLogicInfo& cellinfo) {
    return {cellinfo.CellCode, cellinfo.ChildType, cellinfo.AdditionalState};
}
