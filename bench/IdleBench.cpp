// A window left alone, as a player leaves the game: the processor time that the whole process takes over 10 s of game
// time at its real speed, and how many frames it shows meanwhile.

#include <sys/resource.h>

#include <chrono>
#include <thread>

#include "Scenario.h"
#include "drive/Driver.h"
#include "engine/audio/Audio.h"
#include "engine/time/Frame.h"
#include "engine/window/Window.h"

namespace {

constexpr float idleSeconds = 10;

using Clock = std::chrono::steady_clock;

double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The game in a window with sound, each step when it is due and each frame shown after it, as the player's loop runs.
class WindowedGame {
public:
    WindowedGame() : game({.runFrame = [this] { runFrame(); }}) {}

    /// Of one core, while the game runs on untouched.
    Scenario::Figures idle(const std::string& name) {
        const long shownBefore = window().presentedFrames();
        const double processorBefore = processorSeconds();
        const Clock::time_point began = Clock::now();
        game.wait(idleSeconds);
        const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
        return {{name + "_cpu_percent", (processorSeconds() - processorBefore) / seconds * 100},
                {name + "_frames", static_cast<double>(window().presentedFrames() - shownBefore)}};
    }

    static Window& window() {
        // Never closed: each scenario is a process of its own.
        static Window* const window = new Window("Idle", {Window::defaultWidth, Window::defaultHeight});
        return *window;
    }

    Driver game;

private:
    void runFrame() {
        Window& shown = window();
        if (!audio::open()) fail("there is no sound");
        std::this_thread::sleep_until(due_);
        due_ = std::max(due_ + step, Clock::now() - step);
        shown.pumpEvents(false);
        frame::step();
        shown.present();
    }

    static constexpr auto step =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frame::stepSeconds));
    Clock::time_point due_ = Clock::now();
};

/// With its walkers about, and then minimised.
Scenario::Figures home() {
    WindowedGame windowed;
    windowed.game.run(R"(
        house 21 7
        wait 3
        tap HongBao(Clone)/Close/Button
        wait 1
        tap HongBao(Clone)/Open/Button
        wait 2)");
    Scenario::Figures figures = windowed.idle("idle_home");
    WindowedGame::window().minimise();
    figures.merge(windowed.idle("idle_minimised"));
    return figures;
}

/// A level at its first move, where nobody moves.
Scenario::Figures level() {
    WindowedGame windowed;
    windowed.game.run("level 14\nwait 2");
    return windowed.idle("idle_level");
}

const Scenario idleHome("idle_home", home, Scenario::Windowed);
const Scenario idleLevel("idle_level", level, Scenario::Windowed);

}  // namespace
