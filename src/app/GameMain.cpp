#include <CLI/CLI.hpp>
#include <future>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Process.h"
#include "engine/base/SharedLibrary.h"
#include "engine/http/Http.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/gl/SoftwareDriver.h"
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
        // The data folder, the stand-in and the first picture open on a second thread while the window is made. The
        // window sets the environment that the graphics driver reads, so that is done first.
        limitSoftwareThreads();
        const glm::ivec2 windowSize = parseWindowSize(size);
        // The loader does one load at a time, so libraries load on a third thread while the main thread loads none:
        // the software driver, where it is certain to be the one, while the display is opened, and once the window
        // has loaded its own, those of sound, fonts, pictures and HTTP. Elsewhere these go at once.
        Window::startEvents();
        auto driver = std::async(std::launch::async, [] {
            if (openSoftwareDriverAhead()) return true;
            SharedLibrary::openListed();
            return false;
        });
        auto opening = std::async(std::launch::async, [&] {
            auto run = std::make_unique<DesktopRun>(dataDir.empty() ? dataFolder::defaultPath() : dataDir, server);
            DesktopRun::readAheadFirstPicture();
            return run;
        });
        Window window(DesktopRun::title, windowSize);
        auto libraries = std::async(std::launch::async, [&driver] {
            if (driver.get()) SharedLibrary::openListed();
        });
        // The first frames need them: built while the libraries load.
        GlDevice::current().linkShaders();
        libraries.get();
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
