#pragma once

#include <functional>

#include "engine/scene/Component.h"

/// Fires a callback a number of times at fixed or listed intervals, and then a completion callback.
class TimingCounter : public Component {
public:
    using UpdateEvent = std::function<void()>;
    using Isend = std::function<void()>;
    using IsBack = std::function<void()>;

    static Ref<TimingCounter> createTimer(std::string gobjName);

    /// `_isend` chooses the completion: `_end`, or else the callback given to `EventsOver`.
    void isStart(float t, UpdateEvent _evens, bool _iscontinuous, int _num, bool _isend, Isend _end);
    /// The first interval serves twice: [a, b, c] waits a, a, b.
    void isStart(List<float> _arry, UpdateEvent _evens, bool _iscontinuous, int _num, bool _isend, Isend _end);
    void EventsOver(IsBack _isback) { isback = std::move(_isback); }
    float TimeNows() const { return timeNows; }

    void onUpdate() override;

    UpdateEvent evens;
    Isend end;
    IsBack isback;
    float timeCD = 0;     ///< The interval before the next tick.
    float timeNows = 0;   ///< Since the run started.
    float timeEvens = 0;  ///< `timeNows` at the last tick.
    List<float> arry;
    int count = 0, num = 0;
    bool isTimers = false;  ///< Running; only the owner clears it.
    bool isevents = false;  ///< A tick is armed.
    bool iscontinuous = false;
    bool isend = true;
    bool isover = false;  ///< All ticks have fired and the completion is due.

private:
    void begin(UpdateEvent _evens, bool _iscontinuous, int _num, bool _isend, Isend _end);
    void tick();
    void complete();
};
