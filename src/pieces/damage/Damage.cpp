/*
 * Takes the lives for a hit and frees the square at once, then passes the hit to `JewelDestroy`,
 * either directly or after a delay. The board can therefore move on while effects are still
 * waiting. `RemoveFromList` has to run before `takeLives`, because it compares the hit with the
 * lives that are left before it.
 */
#include "pieces/damage/Damage.h"

#include "board/cells/CellObj.h"
#include "core/timers/TimeMgr.h"
#include "core/timers/Ulti.h"
#include "pieces/BoardQueries.h"
#include "play/GameController.h"

namespace {

using enum PieceKind;

/// Their own objects count the hits.
bool keepsItsLives(PieceKind kind) {
    return isAnyOf(kind, Basket, MagicBox, A_To_B_Satrt);
}

bool keepsItsSquare(PieceKind kind) {
    return keepsItsLives(kind) || isCover(kind) || kind == Shaoping;
}

bool takesOneHitAPass(PieceKind kind) {
    return isCover(kind) || isAnyOf(kind, Honey_egg, Ice);
}

/// A late hit may find another piece on the square, such as the special that a match has just made there.
void leaveGrid(JewelObj& piece) {
    Board& board = liveBoard();
    // Clears the square just when it still holds this very piece.
    if (board.JewelGribScript.orEmpty(piece.square()) == Ref(&piece)) board.JewelGribScript(piece.square()) = {};
    piece.isLeaving = true;
    piece.setTouchable(false);
}

void takeLives(Ref<JewelObj> piece, Hit hit, float fTime) {
    auto& jewel = piece->jewel;
    if (takesOneHitAPass(jewel.Type)) {
        controller().HasDestroyList.add(piece);
        // `Destroy` turns away further hits while this flag is set.
        jewel.has_destroy = true;
    }
    if (!keepsItsLives(jewel.Type)) {
        jewel.JewelLife -= hit.n;
        piece->is_Indestroy = false;
        // Set before any delay, so the piece counts as leaving while its effects still wait.
        if (jewel.JewelLife < 1) piece->isLeaving = true;
    }

    if (fTime == 0)
        Damage::JewelDestroy(piece, hit);
    else
        TimeMgr::Wait(fTime, [piece, hit] { Damage::JewelDestroy(piece, hit); });
}

}  // namespace

void JewelObj::Destroy(int n, bool is_power, float fTime, bool drop, bool is_PowerSelf) {
    if (!alive()) return;
    if (isJewel(jewel.Type) && jewel.JewelPower != Power::None) is_drop = drop;
    if (jewel.is_NewInit || jewel.has_destroy) {
        // The piece survives this hit, so it may join lines again; `joins` refuses pieces with
        // this flag.
        jewel.is_DestroyAnim = false;
        return;
    }
    // With two lives and a hit of 1, the square is kept. After the subtraction one life would be
    // left, and the same test would free it a hit too early.
    Damage::RemoveFromList(*this, n);
    takeLives(this, {.n = n, .is_power = is_power, .is_PowerSelf = is_PowerSelf}, fTime);
}

// Unlike `Destroy`, this tests neither `alive` nor `has_destroy` and does not free the square.
void JewelObj::hechengDestroy(int n, bool is_power, float fTime) {
    takeLives(this, {.n = n, .is_power = is_power}, fTime);
}

void JewelObj::ReGroup(GridPos pos, Power power, int c) {
    Damage::RemoveFromList(*this, 1);
    if (power == Power::BOOM && c == 4) return takeLives(this, {}, 0);

    if (!isCover(jewel.Type) && jewel.JewelPower != Power::BOOM) Ulti::MoveTo(object(), Vec2(pos), DELAY);
    // The wait equals the time of the slide, so the piece goes as it arrives, without a burst of
    // its own.
    takeLives(this, {.is_Anim = false}, DELAY);
}

void Damage::RemoveFromList(JewelObj& piece, int n) {
    if (n >= piece.jewel.JewelLife && !keepsItsSquare(piece.jewel.Type)) leaveGrid(piece);
}

void Damage::react(JewelObj& piece) {
    // A hit of 0 takes nothing, but still ends a piece whose lives are already down to 0.
    piece.Destroy(0, false, 0, true, false);
}

void Damage::takeAway(Ref<JewelObj> piece) {
    if (!piece) return;
    leaveGrid(*piece);
    destroy(piece->object());
}

Vec2 Damage::placeOf(const Ref<JewelObj>& piece) {
    return piece ? Vec2(piece->object().localPosition()) : Vec2(piece->square());
}

void Damage::destroynotempty() {
    List<Ref<CellObj>> cells = BoardQueries::getListNotEmpty();
    if (cells.empty()) return;
    const Ref<JewelObj> piece = liveBoard().JewelGribScript(BoardQueries::takeAny(cells)->cell.CellPosition);
    piece->Destroy(1, false, 0, true, false);
}
