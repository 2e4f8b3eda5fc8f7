#pragma once

#include "engine/scene/Component.h"

/// What follows the win on the board: the sweep of obstacles, and the bonus for the steps that are left.
class Settlement : public Component {
public:
    /// Shows `GoldGet` on the vacuum cleaner's counter, with a bounce.
    void showGold();
};
