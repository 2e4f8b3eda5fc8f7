#pragma once

#include "engine/scene/Component.h"

class Image;

/// The clock of the timed mode and the score bar of the classic one. It runs while it is enabled; a level that is
/// limited by steps leaves it off.
class TimerUpdate : public Component {
public:
    static constexpr float longestTime = 270;
    /// The span of the score bar, for each level of the classic mode.
    static constexpr int ClassicBaseScore = 5000;

    Ref<Image> Timebar;

    /// Starts or stops the clock. It never runs in the classic mode.
    void TimeTick(bool running);
    /// Adds 22 seconds, one each frame.
    Routine PBonusTime();
    /// Counts the score up on the bar. No clear hands its points to the bar, so nothing calls it.
    void ScoreBarProcess(int score);

    void onCreate() override;
    void onUpdate() override;

private:
    Routine IEScoreBarProcess();

    float fullTime_ = 0;
    int scoreStack_ = 0;
    bool counting_ = false;
};
