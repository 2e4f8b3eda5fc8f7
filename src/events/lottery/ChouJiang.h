#pragma once

#include "engine/scene/Component.h"

class Button;
class TimingCounter;

/// The lottery wheel "jiangli": its children are the slots. A spin's reply has already granted the prize; the wheel
/// runs a highlight frame three fast laps round the slots, slows down onto the prize's slot, and shows the prize.
class ChouJiang : public Component {
public:
    /// Paces the frame. It lives on an object of its own, so a run goes on while the wheel is closed.
    Ref<TimingCounter> m_Timer;
    /// The highlight frame, which moves under the slot it marks.
    Ref<Object> m_frame;
    /// The start button, which is deaf while the wheel runs.
    Ref<Button> m_button, back_button;
    /// The slot the frame is on, from 0.
    int degree = 0;
    /// The prize's slot for the running spin, from 1.
    int index = 1;

    static constexpr float fastStep = 0.05f;
    static constexpr int fastLaps = 3;
    /// The length of the slowing run's last step is half of this.
    static constexpr float slowDown = 2;
    static constexpr float prizeDelay = 1;

    void onCreate() override;
    void onStart() override;

    void ClickStart();
    /// Runs the frame to the prize now in the record.
    void Restar();
    /// The prize's slot, from 1: the last slot that holds it; 1 when none does, or when it lies beyond the slots.
    int Awards() const;
    void QuickRun();
    void RunHorse();
    void SlowRun();
    /// `index` intervals: the last is half of `Timer2`, each before it half of the next.
    List<float> TimerLerp(float Timer2) const;
    void isEnd();
    void TOToAddwupin();
    /// The wheel is moving, or its prize waits to be seen.
    bool running() const { return running_; }
    /// The prize's pop-up has closed, or there was none: the next spin may come.
    void prizeSeen();
    bool showingPrize() const { return showingPrize_; }

private:
    int slotCount() const;
    bool running_ = false, showingPrize_ = false;
};
