/*
 * Plays short animations on a piece, and finds, strikes or adds things on the live board. Some
 * animations only set an animator state, while others are routines started on the piece that run
 * on for several frames after the call has returned. The actions with a random target first
 * collect the cells that qualify, and draw one only if there are any, because takeAny needs a list
 * that is not empty.
 */
#include "pieces/PieceExtras.h"

#include "board/JewelSpawner.h"
#include "board/cells/CellObj.h"
#include "board/spawn/PieceCreators.h"
#include "engine/anim/Animator.h"
#include "match/Supporter.h"
#include "pieces/BoardQueries.h"
#include "play/GameController.h"

using BoardQueries::takeAny;

namespace {

template <class Test>
List<Ref<CellObj>> cellsWhere(Test test) {
    List<Ref<CellObj>> found;
    for (int y = 0; y < boardSize; ++y)
        for (int x = 0; x < boardSize; ++x)
            if (const Ref<CellObj>& cell = liveBoard().GribCellObj(x, y); cell && test(cell->cell)) found.add(cell);
    return found;
}

// The reference is taken by value, since the routine outlives the call that starts it and a
// borrowed parameter could dangle after the wait.
Routine reveal(Ref<JewelObj> piece) {
    co_await waitSeconds(0.6f);
    piece->at("show")->setActive(true);
    piece->at("render")->setActive(false);
}

Routine squashAndGrow(Ref<Object> object) {
    for (; object->localScale().y > 0.5f; co_await nextFrame())
        object->setLocalScale(object->localScale() - Vec3(0, 0.05f, 0));
    for (; object->localScale().y < 0.9f; co_await nextFrame())
        object->setLocalScale(object->localScale() + Vec3(0, 0.1f, 0));
    // Removes the rounding left by the steps, and also sets the width to 0.9, which the loops
    // never touch.
    object->setLocalScale(Vec3(0.9f, 0.9f, 1));
}

}  // namespace

void PieceExtras::Bounce(JewelObj& piece) {
    if (controller().GameState == PlayState::PLAYING && !Supporter::sp->isNomove) piece.play("bounce");
}

void PieceExtras::ShowAnim(Ref<JewelObj> piece) {
    piece->start(reveal(piece));
}

void PieceExtras::ExtrusionAnim(Ref<JewelObj> piece) {
    piece->start(squashAndGrow(piece->object()));
}

void PieceExtras::JewelSuggesttion(JewelObj& piece) {
    piece.play("Suggesttion");
}

void PieceExtras::JewelStopSuggesttion(JewelObj& piece) {
    // Asks for the current state first, so that an animation that has since taken over is not cut
    // short.
    if (piece.at<Animator>("render")->currentState() == "Suggesttion") piece.play("Idle");
}

float PieceExtras::GetSpringbackNum(GridPos pos1, GridPos pos2) {
    // A fall from row 7 to row 2 gives 0.05; a level or upward pair gives 0.
    return static_cast<float>(std::max(0, pos1.y - pos2.y)) * 0.01f;
}

bool PieceExtras::CheckUpObstacle(const JewelObj& piece) {
    using enum PieceKind;
    // The piece's own square is tested first, then the column up to the top edge or the first
    // blocker.
    for (GridPos pos = piece.square(); onBoard(pos); ++pos.y) {
        const auto* jewel = liveBoard().jewelAt(pos);
        if (!jewel || isAnyOf(jewel->Type, MagicBox, Foam, Shaoping, Basket)) continue;
        if (isFixed(jewel->Type) || jewel->Type == Monster) return true;
    }
    return false;
}

List<Ref<CellObj>> PieceExtras::getListCellEffect() {
    return cellsWhere([](const Cell& cell) { return cell.CellEffect != CellEffects::None; });
}

List<Ref<CellObj>> PieceExtras::getListNotEmpty() {
    // destroynotempty relies on the second condition: it uses the piece of the chosen cell without
    // a test of its own.
    return cellsWhere([](const Cell& cell) { return cell.CellType > 1 && liveBoard().jewelAt(cell.CellPosition); });
}

GridPos PieceExtras::posUnderStar() {
    const GridPos star = controller().JewelStar->square();
    List<GridPos> below;
    for (GridPos pos(star.x, 0); pos.y < star.y; ++pos.y)
        if (liveBoard().jewelAt(pos)) below.add(pos);
    // The drawn square is removed only from this local list; the board stays as it is.
    return below.empty() ? star : takeAny(below);
}

void PieceExtras::destroynotempty() {
    List<Ref<CellObj>> cells = getListNotEmpty();
    if (cells.empty()) return;
    const Ref<JewelObj> piece = liveBoard().JewelGribScript(takeAny(cells)->cell.CellPosition);
    // A hit of one life without delay, not marked as a special's strike.
    piece->Destroy(1, false, 0, true, false);
}

void PieceExtras::CellRemoveEffect(GridPos pos) {
    // The square itself is left alone. Neighbours off the board come back empty, so in the corner
    // (0, 0) only the right and upper cells are asked.
    for (Direction side : {Direction::Left, Direction::Right, Direction::Down, Direction::Up})
        if (const Ref<CellObj> cell = liveBoard().GribCellObj.orEmpty(pos + stepOf(side))) cell->RemoveEffect();
}

void PieceExtras::ShowMouse() {
    List<Ref<CellObj>> cells = cellsWhere([](const Cell& cell) { return cell.Type != CellKind::Airwall; });
    if (!cells.empty()) JewelSpawner::spawn->creators().MouseInstantiate(takeAny(cells)->cell.CellPosition);
}
