/*
 * Opens the window with its OpenGL ES 2 context, steps the game at a fixed rate and shows the
 * result. `run` sleeps until a step is due, feeds the waiting events to the input, runs the steps
 * that time has earned and then presents once. `present` shows a frame by a whole swap or by
 * copying the changed areas, and what it records of the last frame shown (its step, its size, how
 * much changed) decides whether the next may wait or must be painted whole. Setup and teardown
 * depend on their order, because what the surface keeps belongs to the window's context.
 */
#include "engine/window/Window.h"

#include <SDL.h>

#include <chrono>
#include <thread>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/gl/KeptFrame.h"
#include "engine/render/gl/Offscreen.h"
#include "engine/render/gl/SoftwareThreads.h"
#include "engine/time/Frame.h"
#include "engine/window/LegacyTitle.h"
#include "engine/window/PartialSwap.h"
#include "engine/window/StepPacer.h"
#include "engine/window/WindowInput.h"

namespace {

constexpr int smallestSide = 64, largestSide = 8192;

void startVideo() {
    Window::startEvents();
    // Left to itself, SDL falls back on drivers that show nothing.
    const bool hasDisplay = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
    // At default priority this yields to a driver named in SDL_VIDEODRIVER. X11 comes first even
    // under Wayland, since frames can be shown in parts there.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                            SDL_HINT_DEFAULT);
    if (!hasDisplay || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("there is no display to open a window on");
}

// Shrinks by a single factor, which keeps the proportions; the 1 in the minimum stops it from
// enlarging. With 1366x720 usable, 540x960 gets min(1, 2.53, 672 / 960 = 0.7) and opens at
// 378x672. If the display cannot be measured, the size stays as asked.
glm::ivec2 fitToDisplay(glm::ivec2 size) {
    constexpr int titleBar = 48;
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return size;
    const float scale = std::min({1.f, static_cast<float>(room.w) / size.x, (room.h - titleBar) * 1.f / size.y});
    return glm::round(Vec2(size) * scale);
}

// A steady clock does not jump when the system time is set, which would otherwise look to the
// pacer like a stall or a long wait.
double secondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void Window::startEvents() {
    // The initialiser of a local static runs once, even if several threads arrive together. If
    // `fail` throws out of it, the next call tries again.
    [[maybe_unused]] static const bool started = [] {
        // Otherwise SDL would report a touch as a mouse press as well, and one tap would reach the
        // game twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front counts as a click in the game too.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) fail("cannot start the window's events: {}", SDL_GetError());
        return true;
    }();
}

glm::ivec2 parseWindowSize(std::string_view text) {
    const List<std::string> parts = split(toLower(text), 'x');
    glm::ivec2 size(0);
    // A missing or unreadable number becomes 0, so the range check below refuses bad text and bad
    // sizes alike.
    if (parts.size() == 2) size = {tryParseInt(parts[0]).value_or(0), tryParseInt(parts[1]).value_or(0)};
    if (std::min(size.x, size.y) < smallestSide || std::max(size.x, size.y) > largestSide)
        fail("the size \"{}\" is not WIDTHxHEIGHT, each from {} to {}", text, smallestSide, largestSide);
    return size;
}

Window::Window(const std::string& title, glm::ivec2 size) {
    limitSoftwareThreads();
    startVideo();
    // Takes the size asked for, before it is fitted to the display, so the rounding there does not
    // alter the screen's shape.
    screen::setShape(size.x, size.y);
    size = fitToDisplay(size);

    // Anything drawn so far was drawn in another context, which must no longer be current.
    GlDevice::release();
    Offscreen::releaseContext();
    // The attributes must be set before the window is created, since its pixel format is chosen
    // from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // Without a window the context stays null too, so this one test covers both failures.
    if (!context_) fail("cannot open a window with OpenGL ES 2: {}", SDL_GetError());
    setLegacyTitle(window_, title);

    SDL_SetWindowMinimumSize(window_, smallestSide, smallestSide);
    SDL_GL_SetSwapInterval(1);
    input_ = std::make_unique<WindowInput>(window_);
    // A graphics card is quicker at drawing everything, and swapping keeps it in step with the display.
    if (KeptFrame::paysOff()) partialSwap_ = std::make_unique<PartialSwap>(window_);
    // Comes after `partialSwap_` is settled, because `showsParts` reads it.
    surface_ = std::make_unique<renderer::Surface>(showsParts());
}

Window::~Window() {
    // What the surface keeps goes while the context that holds it is current.
    surface_.reset();
    GlDevice::release();
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    // Events stay up: `startEvents` started them separately, and its static would not start them
    // again for another window.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::showsParts() const {
    return partialSwap_ && partialSwap_->available();
}

void Window::pumpEvents(bool feedInput) {
    input_->followTextFocus();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            frame::requestQuit();
            continue;
        }
        // The window system has lost some of the picture, so the kept frame no longer tells what
        // is on display.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) surface_->forget();
        // Without `feedInput` the events are still taken off the queue, and so are lost to the
        // game.
        if (feedInput) input_->handle(event);
    }
}

void Window::present() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    if (width <= 0 || height <= 0 || SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) return;
    // After a change of size, the window system's copy of the picture keeps the old size for a frame: parts of a frame
    // at the new size reach past its edges, which the display refuses by ending the program. So the first two frames
    // at a new size are painted and swapped whole; the first frame of all is shown whole in any case.
    if (glm::ivec2(width, height) != size_) {
        // After a resize the count goes 2, 1, 0 as whole frames are swapped, and the next frame
        // may be shown in parts again.
        wholeSwapsLeft_ = size_ == glm::ivec2(0) ? 1 : 2;
        size_ = {width, height};
    }
    if (wholeSwapsLeft_ > 0) surface_->forget();
    const long step = frame::count();
    // `mayWait` stands first so that it runs, and notes any input, even while whole swaps are
    // pending.
    const bool waits = mayWait(step) && wholeSwapsLeft_ == 0;
    if (waits || !renderer::drawFrame(width, height, surface_.get())) return;
    ++presented_;
    // A sixteenth of the window, or less.
    float changed = 0;
    for (const Rect& area : surface_->changed()) changed += area.size().x * area.size().y;
    shownStep_ = step;
    // At 540x960 the limit is 32400 pixels: one area of 180x180 just counts as little.
    shownLittle_ = changed * 16 <= float(width) * float(height);
    if (showsParts() && wholeSwapsLeft_ == 0) {
        partialSwap_->show(surface_->changed());
    } else {
        SDL_GL_SwapWindow(window_);
        wholeSwapsLeft_ = std::max(wholeSwapsLeft_ - 1, 0);
    }
}

// Also records input in `touchedStep_`, so skipping a call could miss a touch. If step 100 showed
// a small change, step 101 waits (101 - 100 < 2) and step 102 is drawn. As `touchedStep_` starts
// at -1, no frame waits before step 60.
bool Window::mayWait(long step) {
    constexpr long quietSteps = 60;
    const input::PointerState& pointer = input::rawPointer();
    if (pointer.pressed || pointer.held || pointer.released || pointer.fingers > 0 || input::wheelTurn() ||
        !input::keystrokes().empty() || input::backPressed())
        touchedStep_ = step;
    return shownLittle_ && step - shownStep_ < 2 && step - touchedStep_ > quietSteps;
}

void Window::minimise() {
    SDL_MinimizeWindow(window_);
    // SDL's flags follow the window system's events, so these are taken before asking whether
    // minimising worked.
    pumpEvents(false);
    if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED)) SDL_HideWindow(window_);
}

void Window::run() {
    StepPacer pacer(secondsNow());
    bool hasShown = false;
    while (!frame::quitRequested()) {
        std::this_thread::sleep_for(std::chrono::duration<double>(pacer.secondsUntilStep(secondsNow())));
        pumpEvents();
        // The clock is read again, as sleeping and events took time. At 3.5 steps late this gives
        // 4 steps and leaves half a step until the next; at 10 late it gives 6 and drops the rest.
        // However many run, one frame is presented.
        const int steps = pacer.takeSteps(secondsNow());
        for (int i = 0; i < steps && !frame::quitRequested(); ++i) frame::step();
        if (steps == 0) continue;
        present();
        if (!std::exchange(hasShown, true)) logs::info("the first frame is shown");
    }
}
