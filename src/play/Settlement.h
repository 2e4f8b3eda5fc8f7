#pragma once

#include "engine/scene/Component.h"

class Text;

/// What follows the win on the board: the sweep of obstacles, the banner and the coins. `Bonus` takes it from there.
class Settlement : public Component {
public:
    /// The coins of the level, on the vacuum cleaner.
    Ref<Text> counter;
    /// Makes way for the skip button.
    Ref<Object> boosterSlots;

    /// Breaks every obstacle that is left, and holds the machine meanwhile.
    void GetAllObstacle();
    /// Books the level's coins and shows the banner and the skip button; the bonus follows.
    void begin();
    /// Pays what the bonus would have, and opens the win screen at once.
    void Skip();
    /// Brings out the vacuum cleaner, if it is not out yet.
    void showVacuum();
    /// Shows `GoldGet` on the vacuum cleaner's counter, with a bounce.
    void showGold();
};
