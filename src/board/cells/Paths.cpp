/*
 * Lays belt and track pictures, and lists the squares they run over. `InstantiateLvdai` rebuilds
 * `LvdaiList` and has `layBelt` choose a straight or a corner picture by the neighbours.
 * `InstantiateA_To_B` needs the start pieces in `A_To_B_Strat` and the end pieces on the board
 * beforehand, because it traces from the former to the latter.
 */
#include "board/cells/Paths.h"

#include "board/BoardTemplates.h"
#include "board/cells/CellObj.h"
#include "pieces/JewelObj.h"
#include "play/GameController.h"

namespace {

/// Turns a picture that leads to the left.
Vec3 anglesToward(Direction direction) {
    if (direction == Direction::Right) return {0, 180, 0};
    return {0, 0, direction == Direction::Up ? -90 : direction == Direction::Down ? 90 : 0};
}

/// What is added to a belt's angles when another feeds it from that side.
Vec3 cornerAngles(Direction flow, Direction side) {
    if (flow == Direction::Right) return {180, 0, 0};
    const bool mirrored =
        (flow == Direction::Up && side == Direction::Left) || (flow == Direction::Down && side == Direction::Right);
    return {0, mirrored ? 180 : 0, 0};
}

// A belt is a corner if a neighbour on one of its two flanks flows into it. For a belt going up
// whose left neighbour goes right, the angles are {0, 0, -90} plus {0, 180, 0}, so {0, 180, -90}.
// The cell's object must already exist.
void layBelt(const Board& board, GridPos pos, Direction flow) {
    Vec3 angles = anglesToward(flow);
    bool isCorner = false;
    for (Direction side : sides) {
        const Cell* neighbour = board.cellAt(pos + stepOf(side));
        if (side == flow || side == opposite(flow) || !neighbour || neighbour->beltDirection() != opposite(side))
            continue;
        isCorner = true;
        angles += cornerAngles(flow, side);
    }
    instantiateOnBoard(isCorner ? "Lvdai_z" : "Lvdai", board.GribCellObj(pos)->object())->setLocalRotation(angles);
}

}  // namespace

void Paths::InstantiateLvdai() {
    const Board& board = liveBoard();
    controller().LvdaiList.clear();
    for (GridPos pos : allSquares) {
        const Cell* cell = board.cellAt(pos);
        if (!cell || cell->beltDirection() == Direction::None) continue;
        controller().LvdaiList.add(pos);
        layBelt(board, pos, cell->beltDirection());
    }
}

void Paths::layTrack(CellObj& cell) {
    const Direction direction = cell.cell.trackDirection();
    if (direction != Direction::None)
        instantiateOnBoard("Track", cell.object())->setLocalRotation(anglesToward(direction));
}

void Paths::InstantiateA_To_B() {
    GameController& game = controller();
    game.A_To_BAllLine.clear();
    for (const Ref<JewelObj>& start : game.A_To_B_Strat)
        game.A_To_BAllLine.add(GetA_To_BLine(liveBoard(), start->square()));
}

List<GridPos> Paths::GetA_To_BLine(const Board& board, GridPos start) {
    List<GridPos> line;
    // A track that runs in a circle ends at the first square that it meets again.
    for (GridPos pos = start; !line.contains(pos);) {
        const Cell* cell = board.cellAt(pos);
        // The track is tested before the piece, so an end piece that stands on a track square does
        // not end the line. A `start` off the track gives an empty line unless it holds the end
        // piece.
        if (!cell || cell->trackDirection() == Direction::None) {
            const Jewel* jewel = board.jewelAt(pos);
            if (jewel && jewel->Type == PieceKind::A_To_B_End) line.add(pos);
            break;
        }
        line.add(pos);
        pos += stepOf(cell->trackDirection());
    }
    return line;
}
