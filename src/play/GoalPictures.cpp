#include "play/GoalPictures.h"

#include <map>

#include "board/Board.h"
#include "board/GribManager.h"
#include "board/cells/CellObj.h"
#include "board/cells/CellRules.h"
#include "board/spawn/MaterialsPool.h"
#include "board/spawn/PieceCodes.h"
#include "board/spawn/PowerVisuals.h"

namespace {

/// Goals that are pieces, by the `PieceKind` that they count.
constexpr PieceKind pieceGoals[] = {
    PieceKind::Ice,    PieceKind::JewelIce, PieceKind::Fall,         PieceKind::Honey_egg,
    PieceKind::Soda,   PieceKind::Pot,      PieceKind::Qiqiu,        PieceKind::Foam,
    PieceKind::Basket, PieceKind::Fall_B,   PieceKind::A_To_B_Satrt,
};
/// Those that are cells, and the place of each plate's skin in `GribManager::CellSprite`.
constexpr int cellGoals[] = {GoalKind::IceFloor, GoalKind::JamFloor, GoalKind::CaoPing};
const std::map<int, int> plateSkins = {{GoalKind::Panzi_C, 12}, {GoalKind::Panzi_B, 10}, {GoalKind::Panzi, 8}};

/// The same looks as the board's, for a scene that has none.
const MaterialsPool& looks() {
    static const MaterialsPool pool = [] {
        MaterialsPool made;
        made.MaterialsInstantiate();
        return made;
    }();
    return pool;
}

bool isBuilt(const Board& board) {
    for (GridPos pos : allSquares)
        if (board.GribCellObj(pos)) return true;
    return false;
}

/// How many of the things of a goal there are of each look: by their layers, then by their colour.
using Census = std::map<std::pair<int, int>, int>;

/// The most layers among the most common; `fallback` where there is none.
std::pair<int, int> mostCommon(const Census& census, std::pair<int, int> fallback) {
    int most = 0;
    for (const auto& [look, count] : census)
        if (count >= most) {
            most = count;
            fallback = look;
        }
    return fallback;
}

Sprite pieceLook(PieceKind kind, const Board& board) {
    // The chicks of a basket are what its goal counts.
    if (kind == PieceKind::Basket) return Sprite::load("Materials/Jewels/chick");
    const bool built = isBuilt(board);
    Census census;
    for (GridPos pos : allSquares) {
        const Jewel* held = board.jewelAt(pos);
        const Jewel piece = built ? (held ? *held : Jewel{}) : PieceCodes::recordOf(board.JewelMap(pos).Type);
        if (piece.Type != kind) continue;
        // A balloon whose colour is still to be drawn shows the first.
        const int colour = kind == PieceKind::Qiqiu && Colour::isOrdinary(piece.JewelType) ? piece.JewelType : 0;
        ++census[{piece.JewelLife, colour}];
    }
    const int fewestLives = kind == PieceKind::JewelIce ? 2 : 1;
    const auto [lives, colour] = mostCommon(census, {fewestLives, 0});
    return PowerVisuals::lookOf({.Type = kind, .JewelType = colour, .JewelLife = lives}, looks()).sprite;
}

Sprite cellLook(int kind, const Board& board) {
    const CellKind cellKind = kind == GoalKind::IceFloor   ? CellKind::SoapWater
                              : kind == GoalKind::JamFloor ? CellKind::Jam
                                                           : CellKind::Caiping;
    const bool built = isBuilt(board);
    Census census;
    for (GridPos pos : allSquares) {
        const Cell* held = board.cellAt(pos);
        const Cell cell = built ? (held ? *held : Cell{}) : CellRules::SetCell(board.CellMap(pos), pos);
        if (cell.Type == cellKind) ++census[{cell.CellType, 0}];
    }
    return CellObj::layerLook({.Type = cellKind, .CellType = mostCommon(census, {1, 0}).first});
}

Sprite lookOnBoard(int kind, const Board& board) {
    if (Colour::isOrdinary(kind)) return looks().jewel(kind).sprite;
    static const List<Sprite> cells = GribManager::loadCellSprites();
    if (plateSkins.contains(kind)) return cells[plateSkins.at(kind)];
    for (const int cellGoal : cellGoals)
        if (kind == cellGoal) return cellLook(kind, board);
    for (const PieceKind pieceGoal : pieceGoals)
        if (kind == codeOf(pieceGoal)) return pieceLook(pieceGoal, board);
    return {};
}

}  // namespace

Sprite GoalPictures::of(int kind, const Board& board) {
    const Sprite look = lookOnBoard(kind, board);
    if (!look) return {};
    const Sprite backed = Sprite::find("Goals", look.name());
    return backed ? backed : look;
}

bool GoalPictures::isThing(int kind) {
    if (plateSkins.contains(kind)) return true;
    for (const int cellGoal : cellGoals)
        if (kind == cellGoal) return true;
    for (const PieceKind pieceGoal : pieceGoals)
        if (kind == codeOf(pieceGoal)) return true;
    return false;
}
