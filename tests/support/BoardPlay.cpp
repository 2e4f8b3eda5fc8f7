/*
 * Puts a test level into the play scene, plays it by drags and audits the board once it has
 * settled; the free functions look at the live board.
 */
#include "support/BoardPlay.h"

#include <gtest/gtest.h>

#include "drive/Levels.h"
#include "engine/base/Text.h"
#include "pieces/BoardAudit.h"
#include "pieces/BoardQueries.h"

BoardPlay::BoardPlay(const TestLevel& level, DriverOptions options) : game(std::move(options)) {
    enter(level);
}

void BoardPlay::enter(const TestLevel& level) {
    // Installed first, so that the command can find the level by its name.
    level.install();
    game.run("level " + level.name);
}

void BoardPlay::move(GridPos from, GridPos to) {
    drag(from, to);
    settle();
}

void BoardPlay::drag(GridPos from, GridPos to) {
    levels::swap(game, from, to);
}

void BoardPlay::settle() {
    levels::settle(game);
    // After the level's end the board is not audited, so a deciding move passes unchecked.
    if (levels::hasEnded()) return;
    EXPECT_EQ(join(BoardAudit::faults(), "\n"), "") << levels::picture();
}

Ref<JewelObj> pieceAt(int x, int y) {
    return liveBoard().JewelGribScript(x, y);
}

PieceKind kindAt(GridPos pos) {
    const Jewel* jewel = liveBoard().jewelAt(pos);
    return jewel ? jewel->Type : PieceKind::None;
}

int livesAt(GridPos pos) {
    const Jewel* jewel = liveBoard().jewelAt(pos);
    return jewel ? jewel->JewelLife : 0;
}

int countOf(PieceKind kind) {
    return BoardQueries::piecesOfKind(kind).size();
}
