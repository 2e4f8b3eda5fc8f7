#pragma once

#include "board/Kinds.h"
#include "engine/scene/Component.h"

/// Puts the boosters chosen or granted for this try onto the board.
class BoosterPlacement : public Component {
public:
    /// The special piece that a placement makes.
    enum class Special { Bomb = 1, AnyLine, Magic, Six, SmallBomb, Column, Row };
    struct Booster;

    /// Applies them, and then begins play.
    void PopUse();
    /// Tries again those that the board had no room for, each due in `fTime`.
    void placeWaiting(float fTime);
    /// Turns a random plain piece into that special piece.
    void AddPowerByPop(Special type);
    /// Whether the board has enough plain pieces to spare one.
    static bool CheckMapJewel();

private:
    void apply(const Booster& booster, float fTime);
    Routine AddPowerByPopAnim(Special type);

    /// Placements that are paid for, but have not picked their piece yet.
    int due_ = 0;
};
