#pragma once

#include "match/clears/ClearEffects.h"
#include "pieces/JewelObj.h"

/// Plays the whole-board clear: a charge, a burst, and rings that run outward over the live board.
class AllCleaner {
public:
    /// The pieces of `stayList` keep their places, and only those of them in `stayDestroyList` are struck. Every other
    /// piece is pushed and struck. Last it ends the combination and asks for the refill. `centre` may be empty.
    void Cleaner(GridPos centre, Pieces stayList, Pieces stayDestroyList);

private:
    struct Run;

    void sweepRing(Run& run, int ring);
    void finish(Run& run);

    ClearEffects SpawnedFx;
};
