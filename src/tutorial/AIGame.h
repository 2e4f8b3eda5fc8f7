#pragma once

#include "engine/scene/Component.h"

/// The bot that plays levels, to balance them.
class AIGame : public Component {
public:
    static inline Ref<AIGame> Instance;

    static bool IsRunning();
    static int getMaxGameStep() { return 99999; }
    static void SetCombo(int combo);
    /// Records the run as won in `step` moves.
    static void AddGatherInfo(int score, int step);
    static void OnGameOver(bool bWin);
};
