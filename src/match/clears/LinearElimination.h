#pragma once

#include "match/clears/ClearEffects.h"
#include "pieces/JewelObj.h"

/// Draws line clears. The strike is `LineClears`' work, and neither waits for the other.
class LinearElimination : public Component {
public:
    /// A burst and two heads, in the piece colour `colour`. `jewellist` is what `PDestroyRow` or `PDestroyCollumn`
    /// returned: a jar in it stops the head on its side.
    void Line(int x, int y, bool isHori, Pieces jewellist, int colour = Colour::None);
    /// The charge and burst before three lines. Returns the seconds after which they are to fire.
    float ThreeLine(int x, int y, int colour);
    /// Two heads with no burst, which nothing stops. The line clears draw their own heads through `Line`, so no clear
    /// asks for this.
    void CentreThreeDeath(GridPos BoomNote, float MasterDelay, bool isHori);
    /// The flash on a jar that has stopped a line.
    static void showHit(GridPos jar);
    /// Removes the effects of every line, even of one that is still playing.
    void ClearFx() { SpawnedFx.removeAll(); }

private:
    void SideRocket(GridPos EndPos, float MasterDelay, GridPos Middle, int colour);

    ClearEffects SpawnedFx;
};
