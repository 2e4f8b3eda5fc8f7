#pragma once

#include "pieces/JewelObj.h"

/// One hit, as it travels from `JewelObj::Destroy` to the stage that knows each kind.
struct Hit {
    int n = 1;
    /// A special's effect strikes, so the piece breaks no neighbour but foam.
    bool is_power = false;
    /// A plain piece bursts; one that merges does not.
    bool is_Anim = true;
    /// The piece fires as a special itself.
    bool is_PowerSelf = false;
    /// The piece is a bomb that this hit has spent.
    bool is_Boom = false;
};

namespace Damage {

/// Frees the piece's square if a hit of `n` is the end of it.
void RemoveFromList(JewelObj& piece, int n);
/// Plays out a hit whose lives are already taken. The piece may be gone by now.
void JewelDestroy(Ref<JewelObj> piece, Hit hit);
/// Lets a piece show, or break from, the lives that its caller has taken by itself.
void react(JewelObj& piece);
/// Takes a piece off the board with no effect and no count. Its square is free at once.
void takeAway(Ref<JewelObj> piece);
/// Strikes the piece on one of `BoardQueries::getListNotEmpty`. Nothing in the game strikes a layered cell at
/// random, so no rule calls it.
void destroynotempty();

/// Where the piece is drawn, in squares; its square once it is gone.
Vec2 placeOf(const Ref<JewelObj>& piece);

}  // namespace Damage
