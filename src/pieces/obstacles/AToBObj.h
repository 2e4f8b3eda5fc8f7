#pragma once

#include "board/Grid.h"
#include "engine/scene/Component.h"

/// A transporter, which travels along its track as it is hit.
class AToBObj : public Component {
public:
    static constexpr int MaxCount = 3;
    /// The charge of a special's effect.
    static constexpr int directHit = 2;

    /// Cells to travel on the next run.
    int cashTimes = 0;
    /// Its run has started.
    bool has_move = false;

    /// Adds cells to the next run, unless one is under way.
    void charge(int cells);
    /// A clear beside it is worth one cell.
    void A_To_BCaahAround();
    /// Travels the charge along `track`, leaving new pieces behind.
    Routine travel(List<GridPos> track);
};
