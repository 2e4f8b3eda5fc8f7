/*
 * Runs the slide from one board of the set to a neighbour. StartMapMove checks the key and sets
 * MapMove, MapMoveType and MoveTimes; JiemiMapMove then has to be called once a frame until
 * MoveTimes reaches 0, when JiemiMapChange makes the neighbour live. dropMove ends it early with
 * MapIndex and MapLocation unchanged, so the boards return to where they were.
 */
#include "multiboard/JigsawBoards.h"

#include "board/cells/CellBuilder.h"
#include "board/cells/Plates.h"
#include "engine/scene/Fields.h"
#include "match/Supporter.h"
#include "match/SwapInput.h"
#include "multiboard/BoardSlide.h"
#include "play/GameController.h"
#include "tutorial/PlayGuideCtrl.h"

COMPONENT(JigsawBoards) {}

namespace {

using BoardSlide::stepsPerBoard;

constexpr int setSize = 3;
/// The boards above and below begin just outside it, so they neither appear nor vanish in plain sight.
constexpr float slideViewHeight = 12.4f;

GridPos towardNextBoard(Direction type) {
    return stepOf(type) * GridPos(1, -1);
}

/// Lays the set out, with the view `steps` on its way from the live board to the next.
void laySet(Direction type, int steps) {
    const GameController& game = controller();
    const Vec2 view = Vec2(towardNextBoard(type)) * BoardSlide::distanceOf(steps);
    for (int num = 0; num < game.ChildMapList.size(); ++num) {
        // Measured from the live board. From place (0, 2) toward (1, 2), the neighbour starts one
        // spacing to the right and ends at 0, while the old board ends one spacing to the left.
        const Vec2 apart = (JigsawBoards::GetChildMapPos(num) - game.MapLocation) * boardSpacing;
        if (game.ChildMapList[num]) BoardSlide::place(*game.ChildMapList[num], apart - view);
    }
}

/// They name squares of the start board, and would bind the next one.
void dropGuidedMoves(GameController& game) {
    if (game.is_limit == 0) return;
    game.input().LinitOff();
    game.limitStep = 0;
    game.LimitList.clear();
}

}  // namespace

GridPos JigsawBoards::GetChildMapPos(int num) {
    if (num < 0 || num >= setSize * setSize) return {0, 0};
    // Board 5 is at (5 % 3, 2 - 5 / 3) = (2, 1). A number outside the set gives (0, 0) above,
    // which is also the place of board 6.
    return {num % setSize, setSize - 1 - num / setSize};
}

int JigsawBoards::GetChildMapIndexByPos(GridPos pos) {
    if (pos.x < 0 || pos.x >= setSize || pos.y < 0 || pos.y >= setSize) return -1;
    return (setSize - 1 - pos.y) * setSize + pos.x;
}

int JigsawBoards::boardBehindKey(int num, Direction type) {
    return type == Direction::None ? -1 : GetChildMapIndexByPos(GetChildMapPos(num) + towardNextBoard(type));
}

void JigsawBoards::StartMapMove(Direction type) {
    GameController& game = controller();
    const int next = boardBehindKey(game.MapIndex, type);
    if (!game.ChildMapList.hasIndex(next) || !game.ChildMapList[next]) return;

    dropGuidedMoves(game);
    PlayGuideCtrl::_guide->directionKeyPressed();
    game.MapMove = true;
    game.MapMoveType = type;
    MoveTimes = stepsPerBoard;
    BoardSlide::releasePieces();
}

void JigsawBoards::JiemiMapMove(Direction type) {
    BoardSlide::clipToHeight(slideViewHeight);
    // The countdown comes first, so the first frame shows step 1 and the last shows step 55,
    // exactly one spacing.
    laySet(type, stepsPerBoard - --MoveTimes);
    if (MoveTimes > 0) return;

    controller().MapMove = false;
    BoardSlide::unclip();
    JiemiMapChange(type);
}

void JigsawBoards::dropMove() {
    controller().MapMove = false;
    BoardSlide::unclip();
    // Zero steps give no shift, whatever the direction.
    laySet(Direction::None, 0);
}

void JigsawBoards::JiemiMapChange(Direction type) {
    GameController& game = controller();
    // Records the board being left, before MapIndex changes. The test below thus recognises a
    // board that was live before, and checks the cells on the first visit only.
    MoveMap.add(game.MapIndex);
    game.MapIndex = boardBehindKey(game.MapIndex, type);
    game.MapLocation = GetChildMapPos(game.MapIndex);

    setLiveBoard(game.ChildMapList[game.MapIndex]);
    CellBuilder::InstantiateMask();
    if (!MoveMap.contains(game.MapIndex)) Plates::CheckCellInfo(liveBoard());
    Supporter::sp->setEnabled(true);
    Supporter::sp->RefreshTime();
}
