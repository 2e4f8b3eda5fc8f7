#include <fstream>

#include "Scenario.h"
#include "Stage.h"
#include "engine/assets/Content.h"
#include "engine/assets/Files.h"
#include "engine/audio/Audio.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DateTime.h"
#include "engine/time/Frame.h"
#include "engine/window/Window.h"

namespace {

/// One of the sizes that the kernel keeps of this process.
double megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    fail("the kernel does not tell {}", field);
}

/// With a window and sound, as a player has them, but hurried: only every tenth frame is shown.
Scenario::Figures firstJourney() {
    Window window("Journey", {Window::defaultWidth, Window::defaultHeight});
    if (!audio::open()) fail("there is no sound");
    Driver game({.runFrame = [&] {
        frame::step();
        if (frame::count() % 10 != 0) return;
        window.pumpEvents(false);
        window.present();
    }});
    const std::string journey = "tests/journeys/new-player.drive";
    game.run(files::read(journey), journey);
    audio::close();
    return {{"peak_rss_mb", megabytes("VmHWM:")}};
}

Scenario::Figures roundTrips() {
    Stage stage;
    stage.drawEvery = 150;
    stage.game.run("house 21 7\nwait 1");
    const auto sizeAfter = [&](int trips) {
        for (int trip = 0; trip < trips; ++trip) {
            stage.goToLevel();
            // Leaving a level costs energy.
            stage.game.run("clock +3600");
            stage.goHome();
        }
        return megabytes("VmRSS:");
    };
    const double early = sizeAfter(20);
    return {{"rss_growth_percent", (sizeAfter(180) / early - 1) * 100}};
}

const Scenario peak("peak_rss", firstJourney, Scenario::Windowed);
const Scenario growth("rss_growth", roundTrips);

}  // namespace
