#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "tutorial/AIResults.h"

/// The bot that plays main levels, to balance them. Each run is a fresh play scene, to which whoever drives the game
/// adds one of these as it loads.
class AIGame : public Component {
public:
    static inline Ref<AIGame> Instance;

    /// The first and the last level.
    int MapID = 1, MapEndID = 1;
    /// Runs of each level.
    int AIRunCount = 1;
    /// The averages leave out this many of the lowest and of the highest values.
    int AIDiscardNum = 0;
    /// If set, the bot also waits until this is true.
    std::function<bool()> mayMove;
    /// If set, it hears of each won run.
    std::function<void(const AIGatherInfo&)> onWin;

    static bool IsRunning();
    /// The last run of the last level is over.
    static bool hasFinished();
    static int getMaxGameStep() { return 99999; }
    /// Reports the number of the wave being cleared.
    static void SetCombo(int combo);
    /// Records the run as won in `step` moves.
    static void AddGatherInfo(int score, int step);
    /// Ends the run, won or not, and loads the scene of the next.
    static void OnGameOver(bool bWin);

    void onCreate() override;
    void onStart() override;
    void onLateUpdate() override;

private:
    void playBestSwap();
    void askForReshuffle();

    int m_nMoveStep = 0;
    /// The value of `m_nMoveStep` at the last reshuffle that the bot asked for.
    int m_nNoMoreMoveStep = -1;
    int m_nNoMoreMoveCount = 0;
    int m_nLastScore = 0;
    int curMaxCombo = 0, curCombo = 0, curCombo6Hit = 0;
    bool runEnded_ = false;
};
