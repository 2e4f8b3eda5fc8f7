#pragma once

#include "pieces/JewelObj.h"

/// What all the special clears do to the pieces of the live board.
namespace Strikes {

/// A broken piece outlives its square for a moment, and must not be hit again: another may have taken that square.
bool isOnBoard(const Ref<JewelObj>& piece);
/// A colour or six piece without a cover. Lines and blasts fire these instead of hitting them.
bool isBareClearer(const JewelObj& piece);
bool isLawn(GridPos pos);

/// The hit of a line or a blast. It passes by a piece that is gone or claimed.
void hit(const Ref<JewelObj>& piece, int damage, bool is_drop);
/// Undoes a push.
void putBackOnSquare(const Ref<JewelObj>& piece);

/// While any of these is open, the refill and the end of the move wait. Closing one asks for the refill.
void openBlast();
void closeBlast();
/// Ends a combination, and asks for the refill.
void releaseRefill();

}  // namespace Strikes

/// The colour and six pieces that a line or a blast has met, and fires later.
struct CaughtClearers {
    Pieces jewelMagic, jewelSix;

    void claim(const Ref<JewelObj>& piece);
    /// Each clears a drawn colour.
    void fire() const;
};
