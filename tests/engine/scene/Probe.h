/*
 * Records the callbacks of probes in one static list, so a test can compare their order across
 * objects. The list outlives scenes, so it is cleared through a statics::Reset, and takeTrace()
 * empties it on reading.
 */
#pragma once

#include "engine/base/Statics.h"
#include "engine/scene/Event.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Frame.h"

/// A component that writes its callbacks into `trace` as "object.callback".
class Probe : public Component {
public:
    static inline std::vector<std::string> trace;
    static std::vector<std::string> takeTrace() { return std::exchange(trace, {}); }

    int number = 0;
    Color tint;
    Ref<Object> partner;
    List<Ref<Probe>> others;
    Event<> onPing;
    std::function<void()> everyUpdate;

    void onCreate() override { note("create"); }
    void onStart() override { note("start"); }
    void onUpdate() override {
        note("update");
        // Runs after the note, so whatever the hook records comes behind this probe's own
        // "update".
        if (everyUpdate) everyUpdate();
    }
    void onDestroy() override { note("destroy"); }
    void Add(int amount) { number += amount; }

private:
    void note(const std::string& callback) { trace.push_back(object().name + "." + callback); }
};

inline const statics::Reset resetProbeTrace(statics::Order::Features, [] { Probe::trace.clear(); });

inline void stepFrames(int count) {
    for (int i = 0; i < count; ++i) frame::step();
}
