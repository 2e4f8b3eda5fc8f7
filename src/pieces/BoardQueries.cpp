#include "pieces/BoardQueries.h"

#include "board/Board.h"

Pieces BoardQueries::piecesOfKind(PieceKind kind) {
    const Board& board = liveBoard();
    Pieces found;
    for (int y = boardSize - 1; y >= 0; --y) {
        for (int x = boardSize - 1; x >= 0; --x) {
            const Ref<JewelObj>& piece = board.JewelGribScript(x, y);
            if (piece && piece->is(kind)) found.add(piece);
        }
    }
    return found;
}
