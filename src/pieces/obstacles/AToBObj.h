#pragma once

#include "engine/scene/Component.h"

/// A transporter, which travels along its track as it is hit.
class AToBObj : public Component {
public:
    static constexpr int MaxCount = 3;

    /// Cells to travel on the next run.
    int cashTimes = 0;
    /// Its run has started.
    bool has_move = false;
};
