#pragma once

#include "board/Kinds.h"
#include "engine/scene/Component.h"

/// Counts the steps, and tests for the win and the loss.
class StepCounter : public Component {
public:
    /// From this many steps down, the counter and the character warn.
    static constexpr int fewSteps = 3;

    /// Closes a settled move.
    void SubStep();
    void WinChecker(GameMode mode);
    /// Stops the counter's warning of few steps, and sets it straight.
    void stopWarning();
};
