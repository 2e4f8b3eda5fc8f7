#pragma once

#include <string>

#include "board/Board.h"
#include "drive/Driver.h"
#include "support/TestLevel.h"

/// A test level in the real play scene, played by real drags. A process can make only one, but may `enter` again.
class BoardPlay {
public:
    explicit BoardPlay(const TestLevel& level, DriverOptions options = {});

    void enter(const TestLevel& level);
    /// Drags, waits for the next turn or the end, and fails the test if the board is unsound (`BoardAudit`).
    void move(GridPos from, GridPos to);
    /// The two halves of `move`.
    void drag(GridPos from, GridPos to);
    void settle();

    Driver game;
};

Ref<JewelObj> pieceAt(int x, int y);
/// The kind of the piece on the live board; `PieceKind::None` on an empty square.
PieceKind kindAt(GridPos pos);
/// 0 on an empty square.
int livesAt(GridPos pos);
int countOf(PieceKind kind);
