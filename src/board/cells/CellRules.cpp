/*
 * Translates level codes into cell records, and applies the rules that depend on a cell's square:
 * the checkerboard and the spread of jam. One table drives the translation, for level entries and
 * for spreading jam alike. The checkerboard works on cells that are already built and dressed, and
 * only changes their depth and whether their base shows.
 */
#include "board/cells/CellRules.h"

#include "board/cells/CellObj.h"
#include "play/GameController.h"

namespace {

struct CodeMeaning {
    int code;
    CellKind kind;
    int layers = 0;
};

// A code that is not listed gets a default record with just its position, so a new code needs a
// row here to have any meaning.
constexpr CodeMeaning meanings[] = {
    {CellCodes::WallLeft, CellKind::l_link},    {CellCodes::WallRight, CellKind::r_link},
    {CellCodes::WallUp, CellKind::u_link},      {CellCodes::WallDown, CellKind::d_link},
    {CellCodes::Soap3, CellKind::SoapWater, 3}, {CellCodes::Soap2, CellKind::SoapWater, 2},
    {CellCodes::Soap1, CellKind::SoapWater, 1}, {CellCodes::Lawn, CellKind::Caiping},
    {CellCodes::Airwall, CellKind::Airwall},    {CellCodes::BeltRight, CellKind::r_LvDai},
    {CellCodes::BeltLeft, CellKind::l_LvDai},   {CellCodes::BeltUp, CellKind::u_LvDai},
    {CellCodes::BeltDown, CellKind::d_LvDai},   {CellCodes::Jam2, CellKind::Jam, 2},
    {CellCodes::Jam1, CellKind::Jam, 1},        {CellCodes::TrackRight, CellKind::r_A_To_B},
    {CellCodes::TrackLeft, CellKind::l_A_To_B}, {CellCodes::TrackUp, CellKind::u_A_To_B},
    {CellCodes::TrackDown, CellKind::d_A_To_B},
};

void spreadJamOnto(Ref<CellObj> target, int code) {
    target->CellCode = code;
    // Replaces the whole record, keeping only the position, so the new-jam flag must be set after
    // it.
    target->cell = CellRules::SetCell(code, target->cell.CellPosition);
    target->cell.is_NewJam = true;
    if (target->cell.Type == CellKind::Jam) {
        target->SetCellJamSprite();
        // `dress` isn't run here, so the base is hidden by hand, as it would do for jam.
        target->showBase(false);
    }
    controller().Is_NewJam.add(target);
}

}  // namespace

Cell CellRules::SetCell(int code, GridPos pos) {
    for (const CodeMeaning& meaning : meanings)
        if (meaning.code == code) return {.Type = meaning.kind, .CellType = meaning.layers, .CellPosition = pos};
    return {.CellPosition = pos};
}

Cell CellRules::SetCell(const TxtCellObj& entry, GridPos pos) {
    // A plate can lie on soap water, whose code is then in `AdditionalState`: a plate with `Soap2`
    // gives soap water of 2 layers. With any other state the plate's own code is looked up.
    const bool soapUnderPlate = entry.Type == CellCodes::Plate &&
                                isAnyOf(entry.AdditionalState, CellCodes::Soap1, CellCodes::Soap2, CellCodes::Soap3);
    return SetCell(soapUnderPlate ? entry.AdditionalState : entry.Type, pos);
}

void CellRules::SetInterlockCell(Board& board) {
    for (GridPos pos : allSquares)
        if (const Ref<CellObj>& cell = board.GribCellObj(pos)) shade(*cell, pos);
}

void CellRules::shade(CellObj& cell, GridPos pos) {
    const CellKind kind = cell.cell.Type;
    if (kind == CellKind::Airwall) return;

    const bool even = (pos.x + pos.y) % 2 == 0;
    // The shift is relative, so shading the same cell twice moves it by 0.002.
    if (even) cell.object().setLocalPosition(cell.object().localPosition() - Vec3(0, 0, 0.001f));
    const bool layered = isAnyOf(kind, CellKind::SoapWater, CellKind::Jam);
    // At (2, 3) the sum is odd and a plain base shows; at (2, 2) it is hidden, unless the cell is
    // lawn. Soap water and jam hide it on both.
    cell.showBase(!layered && (!even || kind == CellKind::Caiping));
}

void CellRules::InsJamCell(GridPos centre, int code) {
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const GridPos pos = centre + GridPos(dx, dy);
            // The centre is included, and only `Normal` cells take the jam: soap water, lawn,
            // walls, belts and older jam keep their record.
            if (liveBoard().cellIs(pos, CellKind::Normal)) spreadJamOnto(liveBoard().GribCellObj(pos), code);
        }
    }
}
