/*
 * Runs the input step of a frame: a row of gates decides whether input is open, then a press goes
 * to the hammer in use or selects a piece, and holding on a neighbour of that piece hands both to
 * `RuleChecker`. `Pointer` and `ishold` carry the gesture from frame to frame, and the selection
 * outlives the release, so two taps swap as well as a drag does. The last two methods restrict
 * touch to a guided move and lift that again.
 */
#include "match/SwapInput.h"

#include "board/JewelSpawner.h"
#include "board/cells/CellObj.h"
#include "board/spawn/PieceBuilder.h"
#include "boosters/Hammers.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"
#include "match/Supporter.h"
#include "match/clears/Strikes.h"
#include "pieces/JewelObj.h"
#include "play/GameController.h"
#include "play/Timer.h"

COMPONENT(SwapInput) {}

namespace {

bool isShown(const Ref<Object>& blocker) {
    return blocker && blocker->activeInTree();
}

/// The object under the pointer; absent for none.
Ref<Object> JewelTouchChecker() {
    const Ref<Collider> collider = Collider::atPoint(pointer::toWorld(input::pointerPosition()), "Default");
    return collider ? Ref<Object>(collider->object()) : nullptr;
}

bool ObjCouldMoveChecker(const Ref<JewelObj>& piece) {
    if (!Strikes::isOnBoard(piece)) return false;
    const PieceKind kind = piece->jewel.Type;
    return !isFixed(kind) && !isAnyOf(kind, PieceKind::Monster, PieceKind::Mouse, PieceKind::Bubble);
}

Ref<JewelObj> movablePieceUnderPointer() {
    const Ref<Object> touched = JewelTouchChecker();
    const Ref<JewelObj> piece = touched ? touched->get<JewelObj>() : nullptr;
    return ObjCouldMoveChecker(piece) ? piece : nullptr;
}

/// That of any piece or cell; `noPos` for neither.
GridPos squareUnderPointer() {
    const Ref<Object> touched = JewelTouchChecker();
    if (!touched) return noPos;
    if (const Ref<JewelObj> piece = touched->get<JewelObj>(); Strikes::isOnBoard(piece)) return piece->square();
    const Ref<CellObj> cell = touched->get<CellObj>();
    // A cell counts only if the board still holds this very object at the position the cell names.
    return cell && liveBoard().GribCellObj.orEmpty(cell->cell.CellPosition) == cell ? cell->cell.CellPosition : noPos;
}

// Called for both pieces, since the wall may belong to either cell; the cell whose own wall faces
// that way flashes it, while both pieces bump.
void bumpIntoWall(JewelObj& piece, GridPos toward) {
    const Direction side = directionTo(piece.square(), toward);
    const Ref<CellObj>& cell = liveBoard().GribCellObj(piece.square());
    if (cell && cell->cell.wallSide() == side) cell->LinkHideAndShowAnim(side);
    piece.MoveByLink(side);
}

/// Whether the two are neighbours with no wall between them. A wall shows that it is in the way.
bool DistanceChecker(JewelObj& obj1, JewelObj& obj2) {
    // (2, 3) and (3, 4) differ by 1 + 1 = 2, so diagonals fail, as does a distance of 0.
    const GridPos apart = glm::abs(obj1.square() - obj2.square());
    if (apart.x + apart.y != 1) return false;
    if (!liveBoard().wallBetween(obj1.square(), obj2.square())) return true;
    bumpIntoWall(obj1, obj2.square());
    bumpIntoWall(obj2, obj1.square());
    return false;
}

void postponeHint() {
    Supporter::sp->StopSuggestionAnim();
    Supporter::sp->RefreshTime();
}

}  // namespace

void SwapInput::JewelSelecter() {
    GameController& game = controller();
    if (game.isPlacingBooster() || input::touchCount() > 1) return;
    if (isShown(game.NoSelect) || isShown(Timer::timer->NoSelect)) return;
    // Closing the last move, earlier in this frame, may have set an obstacle going.
    if (game.Is_stop || !game.Is_stable || game.isMove || game.isHeld() || !game.enabled()) return;
    // Input open in frames 10 and 11 gives the run 10 to 11. If a gate above returns in frame 12,
    // `openUntil_` stays 11, and frame 13 starts a new run at 13.
    if (openUntil_ != frame::count() - 1) openSince_ = frame::count();
    openUntil_ = frame::count();

    if (game.PopBoom) {
        // Dropped in each frame of hammer use, so no half-finished drag goes on afterwards.
        clearSelection();
        if (input::pointerPressed()) game.hammers().press(squareUnderPointer());
        return;
    }
    // The selected piece may have been shuffled, covered or removed since it was tapped.
    if (Pointer.wasSet()) select(ObjCouldMoveChecker(Pointer) ? Pointer : nullptr);

    if (input::pointerPressed())
        press();
    else if (!input::pointerHeld())
        ishold = false;
    else if (ishold)
        dragOn();
}

bool SwapInput::isWaitingForPlayer() const {
    // True from the second frame of a run on. It needs `JewelSelecter` to have run already in this
    // frame, or `openUntil_` is still the previous one.
    return openUntil_ == frame::count() && openSince_ < openUntil_;
}

void SwapInput::press() {
    postponeHint();
    ishold = true;
    // A piece selected by an earlier tap is kept. If this press is held into the next frame,
    // `dragOn` swaps that piece with a neighbour under the pointer, or selects the distant piece
    // instead.
    if (!Pointer) select(movablePieceUnderPointer());
}

void SwapInput::dragOn() {
    postponeHint();
    // A press that found no movable piece selects nothing for the rest of that hold, even if the
    // pointer slides onto one.
    if (!Pointer) return;
    const Ref<JewelObj> reached = movablePieceUnderPointer();
    if (!reached || reached == Pointer) return;
    if (!DistanceChecker(*Pointer, *reached)) return select(reached);

    // The copy keeps the piece at hand, as `clearSelection` empties `Pointer`. It also ends the
    // hold, so one drag makes at most one swap.
    const Ref<JewelObj> moved = Pointer;
    clearSelection();
    RuleChecker(moved, reached);
}

void SwapInput::select(Ref<JewelObj> piece) {
    Pointer = piece;
    Object& marker = *controller().Selector;
    if (piece)
        marker.setPosition(Vec2(JewelSpawner::spawn->JewelParent->toWorld(liveBoard().placeOf(piece->square()))));
    marker.setActive(static_cast<bool>(piece));
}

void SwapInput::clearSelection() {
    select(nullptr);
    ishold = false;
}

void SwapInput::checkIsLimit() {
    const GameController& game = controller();
    // `LimitList` holds two entries per guided move: with `MoveStep` 3 they are 6 and 7. When the
    // second is absent, the guided moves are over and the restriction is lifted.
    const int first = 2 * game.MoveStep;
    if (!game.LimitList.hasIndex(first + 1)) return LinitOff();
    PieceBuilder::LimitMove(game.LimitList[first], game.LimitList[first + 1]);
}

void SwapInput::LinitOff() {
    const Board& board = liveBoard();
    for (const Ref<JewelObj>& piece : board.JewelGribScript)
        if (piece) piece->setTouchable(true);
    for (const Ref<CellObj>& cell : board.GribCellObj)
        if (cell) cell->setTouchable(true);
    controller().is_limit = 0;
}
