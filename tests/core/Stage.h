/*
 * Builds a throwaway scene around a piece of markup and drives it by stepping frames and injecting
 * pointer input. Call show() first, since canvas(), and tap() through it, look up the object named
 * Canvas in the current scene.
 */
#pragma once

#include <fmt/core.h>

#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Frame.h"

/// A canvas to try components on. Points are from the middle of the screen.
namespace stage {

// Rounds to whole frames, so a span below half a step, such as 0, runs none.
inline void run(float seconds) {
    for (int frames = roundToInt(seconds / frame::stepSeconds); frames > 0; --frames) frame::step();
}

// The contents are passed as a format argument, so braces in them, such as {i} in a repeat, reach
// the scene loader unchanged. The short run lets the components start.
inline void show(std::string_view contents, std::string_view scene = "Test") {
    scenes::loadText(scene, fmt::format(R"(<scene><Camera name="Eye" keepWidth="true"><Cinematic/></Camera>
                                           <Canvas name="Canvas">{}</Canvas></scene>)",
                                        contents));
    run(0.05f);
}

// Looked up on each call; do not keep the reference over another show().
inline Object& canvas() {
    return *scenes::root().at("Canvas");
}

// The pointer moves once per frame in equal parts: from -300 to 300 in 6 frames, the first move
// goes to -200 and the last to 300.
inline void drag(Vec2 from, Vec2 to, int frames = 1) {
    const Vec2 middle = screen::size() / 2.f;
    input::inject::pointerDown(middle + from);
    for (int i = 1; i <= frames; ++i) {
        frame::step();
        input::inject::pointerMove(middle + blend(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    }
    // The loop after the release steps until the injected input is used up, so callers see its
    // effect on return.
    input::inject::pointerUp(middle + to);
    while (input::inject::pending()) frame::step();
}

// Throws if the object has no tap point. The middle of the screen is subtracted because drag()
// adds it again.
inline void tap(std::string_view path) {
    const Vec2 point = pointer::tapPointOf(*canvas().at(path)).value() - screen::size() / 2.f;
    drag(point, point);
}

}  // namespace stage
