#pragma once

#include "match/clears/ClearEffects.h"
#include "pieces/JewelObj.h"

/// Plays the large blasts, and the flash of a 3x3 one. Any number may run at once.
class RectangularMatrix {
public:
    /// Pushes `Notes` away from `CorePos` and back, then strikes them from the inside out. Last it strikes the piece on
    /// `CorePos`, unless an earlier blast has taken that, ends the combination and asks for the refill.
    void Boom(GridPos CorePos, const Pieces& Notes);
    /// Only draws, in the piece colour `colour`.
    void BoomSmall(GridPos Middle, int colour = Colour::None);
    /// Removes the effects of every large blast.
    void ClearFx() { SpawnedFx.removeAll(); }

private:
    /// Schedules one piece's push, strike and effect, and returns the time of the strike.
    float SingleDeath(Ref<JewelObj> jewel, GridPos CorePos, int colour);

    ClearEffects SpawnedFx;
};
