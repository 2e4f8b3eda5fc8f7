#include <CLI/CLI.hpp>
#include <future>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Process.h"
#include "engine/base/SharedLibrary.h"
#include "engine/http/Http.h"
#include "engine/render/gl/SoftwareThreads.h"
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
        // The libraries of sound, fonts, pictures and HTTP, the data folder, the stand-in and the first picture open
        // while the window is made, which is mostly the graphics driver loading. The window sets the environment that
        // the driver reads, so that is done before the second thread. The libraries come first, while the window is
        // still talking to the display: the driver's loading would wait for theirs.
        limitSoftwareThreads();
        const glm::ivec2 windowSize = parseWindowSize(size);
        auto opening = std::async(std::launch::async, [&] {
            SharedLibrary::openListed();
            auto run = std::make_unique<DesktopRun>(dataDir.empty() ? dataFolder::defaultPath() : dataDir, server);
            DesktopRun::readAheadFirstPicture();
            return run;
        });
        Window window(DesktopRun::title, windowSize);
        const std::unique_ptr<DesktopRun> desktop = opening.get();
        http::setLockstep(false);
        audio::open();
        desktop->loadFirstScene();
        window.run();
        audio::close();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "orchard: {}\n", failure.what());
        endProcess(1);
    }
    // The window, the stand-in and the data folder are closed.
    endProcess(0);
}
