#pragma once

#include <functional>

/// The game's heartbeat: fixed steps, whatever the display does.
namespace frame {

constexpr float stepSeconds = 1.f / 60;

/// Runs one whole frame: hooks, callbacks, routines, destruction, a pending scene load and the preferences' commit.
void step();

/// `stepSeconds` times the time scale that held when this frame began. It is also the smoothed and the fixed step.
float deltaTime();
/// Scaled seconds since the program began.
double time();
/// Unscaled seconds of frames since the program began.
double realTime();
double timeSinceSceneLoad();
long count();

float timeScale();
void setTimeScale(float scale);

/// Asks the main loop to end the program after this frame.
void requestQuit();
bool quitRequested();

/// Where the engine's systems join a frame.
enum class Phase {
    BetweenFrames,  ///< Replies and host callbacks.
    Input,          ///< After start callbacks, before updates.
    Animation,      ///< After updates and routines, before late updates.
    Layout,         ///< Last, when the tree is as it will be drawn.
    SceneLeft,      ///< Only during a scene load: the old scene is destroyed and the new one not yet made.
};
/// Returns true, so that it can initialise a static.
bool addHook(Phase phase, void (*hook)());

/// Runs `action` on the main thread before the next frame; it outlives the scene. May be called from any thread.
void post(std::function<void()> action);

}  // namespace frame
