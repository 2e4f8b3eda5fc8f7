#pragma once

#include "engine/scene/Component.h"

/// After the settlement: turns the steps that are left into special pieces, and fires every special for coins.
class Bonus : public Component {
public:
    /// Holds the machine until the last step has become a special.
    void convertSteps();
    /// Queues the specials on the board, or ends the bonus when there are none.
    void queueSpecials();
    /// Hands the level to the win screen.
    void AfterWin();
    /// Each new length of cascade adds a colour to the refill, so that the bonus comes to an end.
    void addColourForCombo(int combo);

private:
    Routine AddStepPowerTime();

    List<int> comboUse_;
};
