#include <CLI/CLI.hpp>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/http/Http.h"
#include "engine/storage/DataFolder.h"
#include "engine/window/Window.h"
#include "net/Settings.h"
#include "platform/desktop/DesktopRun.h"

int main(int argc, char** argv) {
    std::filesystem::path dataDir;
    std::string server;
    std::string size = fmt::format("{}x{}", Window::defaultWidth, Window::defaultHeight);

    CLI::App app("Orchard House: match fruit, furnish a home.");
    app.add_option("--data-dir", dataDir, "Where progress is kept (default: orchard-house in the XDG data folder)");
    app.add_option("--server", server, "The game server's URL (default: the embedded stand-in)");
    app.add_flag("--offline", Settings::offline, "Plays as if there were no network");
    app.add_option("--size", size, "The window, as WxH")->capture_default_str();
    app.add_flag_callback("--verbose", [] { logs::setPrintedLevel(logs::Level::Info); }, "Prints the whole log");
    CLI11_PARSE(app, argc, argv);

    try {
        Window window(DesktopRun::title, parseWindowSize(size));
        DesktopRun desktop(dataDir.empty() ? dataFolder::defaultPath() : dataDir, server);
        http::setLockstep(false);
        audio::open();
        desktop.loadFirstScene();
        window.run();
        audio::close();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "orchard: {}\n", failure.what());
        return 1;
    }
}
