/*
 * Runs the game in fixed steps of 1/60 s and keeps its clocks. A step() runs posted actions and
 * advances the time, then takes the objects through their passes, removes destroyed ones, switches
 * scenes if asked, lays out and saves, with the hooks of each `Phase` at set points in between.
 * Scaled time follows the time scale, while real time is just the frame count.
 */
#include "engine/time/Frame.h"

#include <mutex>

#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/scene/detail/Lifecycle.h"
#include "engine/scene/detail/SceneSwitch.h"
#include "engine/scene/detail/Scheduler.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DateTime.h"

namespace frame {
namespace {

constexpr double exactStep = 1.0 / 60;

long frames = 0;
float scale = 1;
float delta = stepSeconds;
double scaledTime = 0;
double sceneLoadTime = 0;
double fixedStepsOwed = 0;
bool quitting = false;

std::mutex postedMutex;
std::vector<std::function<void()>> posted;

// The hooks stay: features add theirs once, as they are first used.
const statics::Reset resetTime(statics::Order::Engine, [] {
    frames = 0;
    scale = 1;
    delta = stepSeconds;
    scaledTime = sceneLoadTime = fixedStepsOwed = 0;
    quitting = false;
    const std::scoped_lock lock(postedMutex);
    posted.clear();
});

std::vector<void (*)()>& hooks(Phase phase) {
    // Sized by `SceneLeft`, which therefore has to stay the last `Phase`.
    static std::array<std::vector<void (*)()>, static_cast<int>(Phase::SceneLeft) + 1> byPhase;
    return byPhase[static_cast<int>(phase)];
}

void runHooks(Phase phase) {
    // By index, with the size read anew each round, as a hook may add hooks and so move the
    // vector's storage.
    for (std::size_t i = 0; i < hooks(phase).size(); ++i) logs::guarded("frame", hooks(phase)[i]);
}

void runPosted() {
    std::vector<std::function<void()>> actions;
    {
        std::scoped_lock lock(postedMutex);
        // Swapped out so that the actions run without the lock: one that calls post() would
        // otherwise deadlock. What it posts runs in the next step.
        actions.swap(posted);
    }
    for (const auto& action : actions) logs::guarded("posted action", action);
}

void advanceTime() {
    ++frames;
    delta = stepSeconds * scale;
    scaledTime += exactStep * scale;
    // At scale 0.5 a fixed step falls due every second frame, at 2 two per frame, at 0 none.
    fixedStepsOwed += scale;
    wallclock::advance(exactStep);
}

void runPass(Lifecycle::Pass pass) {
    Lifecycle::runStarts();
    Lifecycle::runPass(pass);
}

void onSceneLeft() {
    // Set before the hooks run, so that they read timeSinceSceneLoad() as 0.
    sceneLoadTime = scaledTime;
    runHooks(Phase::SceneLeft);
}

}  // namespace

void step() {
    runPosted();
    runHooks(Phase::BetweenFrames);
    advanceTime();
    Lifecycle::runStarts();
    runHooks(Phase::Input);
    for (; fixedStepsOwed >= 1; --fixedStepsOwed) runPass(Lifecycle::FixedStep);
    runPass(Lifecycle::Update);
    Scheduler::resumeDue();
    Lifecycle::runStarts();
    runHooks(Phase::Animation);
    runPass(Lifecycle::LateUpdate);
    Scheduler::resumeEndOfFrame();
    Lifecycle::runDestroys();
    scenes::switchIfAsked(onSceneLeft);
    // Nothing is drawn before its start callback has dressed it.
    Lifecycle::runStarts();
    runHooks(Phase::Layout);
    // Comes after the passes and hooks, so that one transaction holds what they changed in this
    // frame.
    prefs::commit();
    Lifecycle::freeUnreferenced();
}

float deltaTime() {
    return delta;
}

double time() {
    return scaledTime;
}

double realTime() {
    return static_cast<double>(frames) * exactStep;
}

double timeSinceSceneLoad() {
    return scaledTime - sceneLoadTime;
}

long count() {
    return frames;
}

float timeScale() {
    return scale;
}

void setTimeScale(float newScale) {
    // NaN ends as 0 too, since max() keeps its first argument when the comparison is false.
    // deltaTime() follows at the next step.
    scale = std::max(0.f, newScale);
}

void requestQuit() {
    quitting = true;
}

bool quitRequested() {
    return quitting;
}

bool addHook(Phase phase, void (*hook)()) {
    hooks(phase).push_back(hook);
    return true;
}

void post(std::function<void()> action) {
    std::scoped_lock lock(postedMutex);
    posted.push_back(std::move(action));
}

}  // namespace frame
