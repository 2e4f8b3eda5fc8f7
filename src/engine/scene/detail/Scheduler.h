#pragma once

#include "engine/scene/Component.h"

/// Keeps the started routines and resumes them. Only the engine's core uses it.
class Scheduler {
public:
    /// Sixty steps of a float 1/60 must count as one second.
    static constexpr double timeTolerance = 1e-5;

    static StartedRoutine start(Component& owner, std::string_view name, Routine routine);
    static void stop(RoutineTask& task);
    static void stop(Component& owner, std::string_view name);
    static void stopAll(Component& owner);

    static void resumeDue();
    static void resumeEndOfFrame();

private:
    static void resume(RoutineTask& task);
    /// Ends the routines of the task that are tied to what has been destroyed: true if any were.
    static bool endOutlived(RoutineTask& task);
    static void finish(RoutineTask& task);
};
