/*
 * Turns the command line into driver options and a list of words, then lets the first word decide
 * what runs: a mode, a script file or the standard input. The help text is built from the same
 * tables of modes and commands that the driver offers. Failures arrive as exceptions in `main`,
 * which prints them and exits with 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/Command.h"
#include "engine/assets/Files.h"
#include "engine/base/Log.h"
#include "engine/window/Window.h"
#include "net/Settings.h"

namespace {

// `Entry` needs a static `all()` of name and entry pairs. Usages are padded to 30 columns; a
// longer one is not cut but pushes its help text to the right.
template <class Entry>
std::string listOf(std::string_view heading) {
    std::string text = fmt::format("\n{}:\n", heading);
    for (const auto& [name, entry] : Entry::all()) text += fmt::format("  {:<30}  {}\n", entry->usage, entry->help);
    return text;
}

void drive(const DriverOptions& options, const Arguments& arguments) {
    if (arguments.size() == 0) fail("give a script, \"-\" or a mode; --help lists them");
    const std::string& script = arguments.word(0);
    // Modes are looked up before files, so a mode's name wins over a script file called the same.
    // The mode gets the words after its name.
    if (const DriverMode* mode = DriverMode::find(script)) return mode->run(options, arguments.after(1));
    if (arguments.size() > 1) fail("cannot make sense of \"{}\"; see --help", arguments.rest());

    Driver game(options);
    if (script != "-") {
        game.run(files::read(script), script);
        return;
    }
    int lineNumber = 0;
    // Each line runs as soon as it is read, so commands can be typed or piped in one by one.
    // Counting starts at 1.
    for (std::string line; std::getline(std::cin, line);) game.runLine(line, "stdin", ++lineNumber);
}

}  // namespace

int main(int argc, char** argv) {
    DriverOptions options{.echo = true};
    std::string size;
    bool verbose = false;

    CLI::App app("Plays Orchard House from a SCRIPT (a file, or - for the standard input), or in one of the modes.");
    app.add_option("--data-dir", options.dataDir, "The player's data (default: a temporary folder)");
    app.add_option("--server", options.server, "The game server's URL (default: the embedded stand-in)");
    app.add_flag("--offline", Settings::offline, "Plays as if there were no network");
    app.add_option("--seed", options.seed, "Of all random numbers")->capture_default_str();
    app.add_option("--now", options.now, "What the wall clock reads at the start")->capture_default_str();
    app.add_option("--size", size, "WxH, in pixels (default: 540x960)");
    app.add_flag("--window", options.window, "Shows the game, at its real speed");
    app.add_flag("--verbose", verbose, "Prints the whole log, not only warnings and errors");
    // The script or mode and its words are not declared as options, so they are collected from
    // `remaining()` below. An unknown option lands there too.
    app.allow_extras();
    app.footer(
        listOf<DriverMode>("Modes") + listOf<DriverCommand>("Commands, one a line") +
        "\nPATH is the end of an active object's path. A/B is a child, A//B any descendant, B#2 the second match.");
    CLI11_PARSE(app, argc, argv);

    try {
        logs::setPrintedLevel(verbose ? logs::Level::Info : logs::Level::Warning);
        if (!size.empty()) options.size = parseWindowSize(size);
        List<std::string> words;
        for (const std::string& word : app.remaining()) words.add(word);
        drive(options, Arguments(words));
        // A script that reaches its end still gives exit status 1 if errors were logged on the
        // way.
        return logs::errorCount() == 0 ? 0 : 1;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "orchard-drive: {}\n", failure.what());
        return 1;
    }
}
