/*
 * Runs the game from a script, frame by frame. Each line is looked up among the registered
 * commands, which call back into the driver to wait, tap, drag or take pictures. Whatever needs
 * the game first calls launch(), which loads the first scene once, and all frames go through
 * advance(), where logged errors come to light as failures. The seed, the clock and the screen's
 * shape are set before the game is made, so that runs with the same options start alike.
 */
#include "drive/Driver.h"

#include <chrono>
#include <cstdio>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "drive/Command.h"
#include "drive/Paths.h"
#include "drive/Targets.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/time/DateTime.h"
#include "engine/time/Frame.h"
#include "engine/window/Window.h"
#include "platform/desktop/DesktopRun.h"

namespace {

// The test is put as a negation so that NaN fails too. Times are rounded to the nearest frame, so
// a very short one may give 0.
int framesIn(float seconds) {
    if (!(seconds >= 0 && seconds < 1e7f)) fail("cannot wait {} seconds", seconds);
    return roundToInt(seconds / frame::stepSeconds);
}

/// Keeps the first error logged, on any thread, since it was last asked.
class ErrorWatch {
public:
    ErrorWatch() {
        listener_ = logs::addListener([this](logs::Level level, std::string_view message) {
            const std::lock_guard lock(mutex_);
            if (level == logs::Level::Error && !first_) first_ = message;
        });
    }
    ~ErrorWatch() { logs::removeListener(listener_); }

    // Empties the store as it reads, so that an error is reported once and the next one can be
    // kept.
    std::optional<std::string> take() {
        const std::lock_guard lock(mutex_);
        return std::exchange(first_, std::nullopt);
    }

private:
    std::mutex mutex_;
    std::optional<std::string> first_;
    int listener_ = 0;
};

}  // namespace

// The order matters: members are destroyed from the last to the first, so the game goes before its
// window, and the error watch outlives both.
struct Driver::State {
    DriverOptions options;
    ErrorWatch errors;
    std::optional<Window> window;
    std::optional<DesktopRun> desktop;
    std::string output;
};

Driver::Driver(DriverOptions options) : state_(std::make_unique<State>()) {
    rng::seed(options.seed);
    wallclock::pin(DateTime::parse(options.now));
    screen::setShape(options.size.x, options.size.y);
    if (options.window) state_->window.emplace(DesktopRun::title, options.size);
    state_->desktop.emplace(options.dataDir, options.server);
    // Moved only now, because the lines above still read from it.
    state_->options = std::move(options);
}

Driver::~Driver() = default;

const DriverOptions& Driver::options() const {
    return state_->options;
}

// The output builds up over the driver's whole life; only the part that this script added is
// returned.
std::string Driver::run(std::string_view script, std::string_view scriptName) {
    const std::size_t printedBefore = state_->output.size();
    int lineNumber = 0;
    for (const std::string& line : split(script, '\n')) runLine(line, scriptName, ++lineNumber);
    return state_->output.substr(printedBefore);
}

void Driver::runLine(std::string_view line, std::string_view scriptName, int lineNumber) {
    const std::string text = trim(line);
    if (text.empty() || text.starts_with('#')) return;
    try {
        const Arguments words = Arguments::parse(text);
        const DriverCommand* command = DriverCommand::find(words.word(0));
        if (!command) fail("there is no such command");
        command->run(*this, words.after(1));
        // Asked inside the try, so that an error logged during a command is reported with that
        // command's line.
        throwLoggedError();
    } catch (const std::exception& failure) {
        fail("{}:{}: {}: {}", scriptName, lineNumber, text, failure.what());
    }
}

void Driver::print(std::string_view line) {
    state_->output.append(line).append("\n");
    if (!options().echo) return;
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

void Driver::throwLoggedError() {
    // The error is taken even when it is not to fail the run, so it cannot turn up later.
    const std::optional<std::string> error = state_->errors.take();
    if (error && options().failOnErrors) fail("the game logged an error: {}", *error);
}

bool Driver::launched() const {
    return scenes::loadCount() > 0 || scenes::isLoading();
}

// A scene that is still loading counts as launched, so this can be called again at any time. It
// uses advance() and not step(), which would call back here.
void Driver::launch() {
    if (launched()) return;
    state_->desktop->loadFirstScene();
    advance();
}

void Driver::advance() {
    const auto began = std::chrono::steady_clock::now();
    options().runFrame ? options().runFrame() : frame::step();
    if (state_->window) {
        state_->window->pumpEvents(false);
        state_->window->present();
        if (frame::quitRequested()) fail("the window was closed");
        // With a window the game keeps to real time, the work of the frame included; without one,
        // frames follow each other as fast as they can.
        std::this_thread::sleep_until(began + std::chrono::duration<double>(frame::stepSeconds));
    }
    throwLoggedError();
}

void Driver::step(int frames) {
    launch();
    for (int i = 0; i < frames; ++i) advance();
}

void Driver::wait(float seconds) {
    step(framesIn(seconds));
}

void Driver::waitUntil(const std::function<bool()>& done, std::string_view what, float seconds) {
    launch();
    // The condition is tested before each frame and once after the last: a limit of 2 frames gives
    // 3 tests, and 0 seconds still gives one.
    for (int left = framesIn(seconds); !done(); --left) {
        if (left == 0) fail("gave up waiting for {} after {} s, in the scene {}", what, seconds, scenes::current());
        advance();
    }
}

Ref<Object> Driver::find(std::string_view path) {
    launch();
    return paths::one(path, paths::Among::Active);
}

bool Driver::isShown(std::string_view path) {
    launch();
    return !paths::all(path, paths::Among::Active).empty();
}

std::string Driver::text(std::string_view path) {
    const std::optional<std::string> found = targets::textWithin(*find(path));
    if (!found) fail("{} shows no text", path);
    return *found;
}

void Driver::hold(std::string_view path, float seconds) {
    tapAt(targets::pointToTap(*find(path)), seconds);
}

// With 0 seconds no frame runs between press and release; finishInput() then runs the frames in
// which the game takes them.
void Driver::tapAt(Vec2 point, float heldSeconds) {
    launch();
    input::inject::pointerDown(point);
    wait(heldSeconds);
    input::inject::pointerUp(point);
    finishInput();
}

void Driver::drag(Vec2 from, Vec2 to, float seconds) {
    launch();
    input::inject::pointerDown(from);
    step(2);
    // At least one frame, which also keeps the division below from being by zero. With 4 frames
    // the pointer moves to 0.25, 0.5, 0.75 and 1 of the way, so it reaches the end point before it
    // is let go.
    const int frames = std::max(1, framesIn(seconds));
    for (int i = 1; i <= frames; ++i) {
        input::inject::pointerMove(blend(from, to, static_cast<float>(i) / frames));
        step();
    }
    input::inject::pointerUp(to);
    finishInput();
}

void Driver::finishInput() {
    waitUntil([] { return !input::inject::pending(); }, "the game to take its input");
    // One more frame after the last input was taken, so that the game can act on it before the
    // script goes on.
    step();
}

void Driver::shot(const std::filesystem::path& file) {
    launch();
    renderer::screenshot(options().size.x, options().size.y).savePng(options().shotFolder / file);
    // No frame follows here, so an error logged while drawing or saving would otherwise only show
    // at a later step.
    throwLoggedError();
}
