#pragma once

#include <functional>

#include "Timings.h"
#include "drive/Driver.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Offscreen.h"

/// The real game, drawn off screen: at 540×960, or at the size of a tall monitor.
class Stage {
public:
    static constexpr glm::ivec2 usual{540, 960}, big{1080, 1920};

    /// With `server` empty, the embedded stand-in.
    explicit Stage(glm::ivec2 size = usual, const std::string& server = "");

    /// Runs `play`, and gives the time of each frame in it that `counts`: its step and its drawing, to the last pixel.
    /// Right after each such frame, the draws that it recorded are replayed in `replays`.
    Timings timeFrames(const std::function<void()>& play, const std::function<bool()>& counts = [] { return true; });
    /// Closes what the home shows a player on arrival over the house, so that the house itself can be reached.
    void dismissWelcome();
    /// From the home scene into the next level, and from a level back home, by the taps that a player makes.
    void goToLevel();
    void goHome();

    /// Frames that are not timed are drawn only this often.
    int drawEvery = 10;
    /// For the frames that the last `timeFrames` timed: the same triangles, blends and textures, in the same order,
    /// drawn whole and straight through OpenGL, as a renderer that does nothing else would. It is the least that a
    /// frame can cost here, and what the engine's frame costs beyond it is the engine's own.
    Timings replays;
    Driver game;

private:
    void runFrame();
    void stepAndDraw();
    void replay();

    glm::ivec2 size_;
    Offscreen target_;
    Timings timings_;
    std::function<bool()> counts_;
    DrawList recorded_;
    /// It keeps what is drawn on it, as a window that can show parts of a frame does.
    renderer::Surface surface_;
};
