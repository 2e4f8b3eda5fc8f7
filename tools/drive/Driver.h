#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/scene/Object.h"

struct DriverOptions {
    /// A temporary folder when empty.
    std::filesystem::path dataDir;
    /// The embedded stand-in when empty.
    std::string server;
    std::uint64_t seed = 1;
    std::string now = "2027-01-04T09:00";
    /// In pixels: the size of screenshots, and the shape of the screen.
    glm::ivec2 size{540, 960};
    /// Shows the game, at its real speed.
    bool window = false;
    /// Whether what commands print also goes to the standard output.
    bool echo = false;
    /// Off, a logged error no longer stops the run: for tests that provoke one.
    bool failOnErrors = true;
    /// Where screenshots with a relative path go.
    std::filesystem::path shotFolder;
    /// Takes the place of `frame::step`, and must call it: a benchmark times and draws its frames here.
    std::function<void()> runFrame;
};

/// The real game, steered through real pointer events. It keeps state in statics, so a process makes one driver.
///
///     Driver game;
///     game.run("level 1");
///     game.tap("Pause");
///
/// The game launches from its first scene when it is first needed, so preferences can be set before that. Everything
/// here throws `Error` when it cannot be done, or when the game logs an error meanwhile.
class Driver {
public:
    explicit Driver(DriverOptions options = {});
    ~Driver();

    /// Runs commands, one a line, and returns what they printed. A failure names its line.
    std::string run(std::string_view script, std::string_view scriptName = "script");
    void runLine(std::string_view line, std::string_view scriptName, int lineNumber);
    void print(std::string_view line);
    const DriverOptions& options() const;

    /// Loads the first scene, unless some scene has been loaded already.
    void launch();
    bool launched() const;

    void step(int frames = 1);
    void wait(float seconds);
    /// `what` completes "gave up waiting for ...".
    void waitUntil(const std::function<bool()>& done, std::string_view what, float seconds = 30);

    /// The one active object whose path ends in `path`; see Paths.h.
    Ref<Object> find(std::string_view path);
    bool isShown(std::string_view path);
    /// The text of that object or, failing that, of the first active one below it.
    std::string text(std::string_view path);

    /// Fails if the object is hidden, off the screen or covered.
    void tap(std::string_view path) { hold(path, 0); }
    void hold(std::string_view path, float seconds);
    /// Points are design pixels from the bottom left.
    void tapAt(Vec2 point, float heldSeconds = 0);
    void drag(Vec2 from, Vec2 to, float seconds = 0.2f);
    /// Steps until the game has taken all injected input.
    void finishInput();

    void shot(const std::filesystem::path& file);

private:
    struct State;

    void advance();
    void throwLoggedError();

    std::unique_ptr<State> state_;
};
