/*
 * Holds the checks and the counter that keep overlapping clears from striking a piece twice or
 * refilling too soon. hit tests the board and is_DestroyAnim, the flag by which claim reserves a
 * piece for CaughtClearers::fire.
 */
#include "match/clears/Strikes.h"

#include "match/Resolution.h"
#include "match/clears/ColourClears.h"
#include "play/GameController.h"

namespace Strikes {

bool isOnBoard(const Ref<JewelObj>& piece) {
    // Compares identity: if another piece now holds the square, the old one counts as gone.
    return piece && liveBoard().JewelGribScript.orEmpty(piece->square()) == piece;
}

bool isBareClearer(const JewelObj& piece) {
    return isJewel(piece.jewel.Type) && isColourClearer(piece.jewel.JewelPower);
}

bool isLawn(GridPos pos) {
    return liveBoard().cellIs(pos, CellKind::Caiping);
}

void hit(const Ref<JewelObj>& piece, int damage, bool is_drop) {
    if (!isOnBoard(piece) || piece->jewel.is_DestroyAnim) return;
    // A bomb stays for its second blast, and nothing else may set that off.
    if (isJewel(piece->jewel.Type) && piece->jewel.JewelPower == Power::BOOM) piece->jewel.is_DestroyAnim = true;
    piece->Destroy(damage, true, 0, is_drop, false);
}

void putBackOnSquare(const Ref<JewelObj>& piece) {
    if (piece) piece->object().setLocalPosition(Vec2(piece->square()));
}

void openBlast() {
    // A count and not a flag, because blasts overlap: with two open, closing one leaves 1.
    ++controller().runningBlasts;
}

void closeBlast() {
    // Counted down first, so that the refill request sees the new number.
    --controller().runningBlasts;
    releaseRefill();
}

void releaseRefill() {
    controller().Is_Combination = false;
    controller().resolution().dropjewel();
}

}  // namespace Strikes

void CaughtClearers::claim(const Ref<JewelObj>& piece) {
    piece->jewel.is_DestroyAnim = true;
    (piece->jewel.JewelPower == Power::MAGIC ? jewelMagic : jewelSix).add(piece);
}

void CaughtClearers::fire() const {
    for (const Ref<JewelObj>& piece : jewelMagic) controller().colours().DestroyRandomType(piece);
    for (const Ref<JewelObj>& piece : jewelSix) controller().colours().DestroySixRandomType(piece);
}
