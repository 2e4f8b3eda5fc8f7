// Stand-ins that keep the game linking. Remove each as it is built, and this file with the last.

#include "engine/base/Pending.h"
#include "engine/scene/Fields.h"
#include "multiboard/JigsawBoards.h"
#include "multiboard/LongBoard.h"
#include "multiboard/SequentialBoards.h"

COMPONENT(JigsawBoards) {}

// The parameter has no name because the body does not read it.
void JigsawBoards::StartMapMove(Direction) {
    PENDING("JigsawBoards.StartMapMove");
}

void JigsawBoards::JiemiMapMove(Direction) {
    PENDING("JigsawBoards.JiemiMapMove");
}

COMPONENT(LongBoard) {}

void LongBoard::moveWholeJewel(float, int) {
    PENDING("LongBoard.moveWholeJewel");
}

// False tells the caller that no scroll is running, so it need not wait for one.
bool LongBoard::checkMoveOnClear() {
    PENDING("LongBoard.checkMoveOnClear");
    return false;
}

bool LongBoard::checkMoveOnFall() {
    PENDING("LongBoard.checkMoveOnFall");
    return false;
}

// An empty reference is also the regular answer when no stored piece can fall, and leaves the
// refill to make an ordinary one.
Ref<JewelObj> LongBoard::longMapNewJewel(GridPos) {
    PENDING("LongBoard.longMapNewJewel");
    return {};
}

COMPONENT(SequentialBoards) {}

void SequentialBoards::IsNeedToMove() {
    PENDING("SequentialBoards.IsNeedToMove");
}

// Does not touch `startMove` or `steps_`, so no slide advances here.
void SequentialBoards::FirstMapMove() {
    PENDING("SequentialBoards.FirstMapMove");
}

void SequentialBoards::PassMapMove() {
    PENDING("SequentialBoards.PassMapMove");
}
