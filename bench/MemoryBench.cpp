#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "Scenario.h"
#include "Stage.h"
#include "drive/Command.h"
#include "engine/audio/Audio.h"
#include "engine/time/Frame.h"
#include "engine/window/Window.h"

namespace {

double residentKilobytes() {
    constexpr std::string_view field = "VmRSS:";
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stod(line.substr(field.size()));
    fail("the kernel does not tell the size of this process");
}

/// With a window and sound, as a player has them, but hurried: only three frames of each second are shown.
void runFrameInWindow() {
    // Never closed: each run of the journey is a process of its own.
    static Window* const window = new Window("Journey", {Window::defaultWidth, Window::defaultHeight});
    if (!audio::open()) fail("there is no sound");
    frame::step();
    if (frame::count() % 20 != 0) return;
    window->pumpEvents(false);
    window->present();
}

Scenario::Figures firstJourney() {
    DriverMode::find("journey")->run({.runFrame = runFrameInWindow},
                                     Arguments::parse("tests/journeys/first-days.drive"));
    rusage runs{};
    getrusage(RUSAGE_CHILDREN, &runs);
    return {{"peak_rss_mb", runs.ru_maxrss / 1024.0}};
}

/// Leaving home for a level and back, again and again: what the process holds at home late against early. Each stretch
/// gives the median over its last trips, each sampled once the home has been drawn as a window draws it and the
/// allocator has given back the gaps in its heap. Otherwise a sample holds whatever one of the sparse frames in between
/// happened to draw, which moved it by a quarter from one trip to the next, and whatever free memory the allocator
/// kept, which depends on how the allocations fall: the same build grew 1.4 % in one folder and 3.3 % in another.
Scenario::Figures roundTrips() {
    constexpr int sampledTrips = 10;
    Stage stage;
    stage.drawEvery = 150;
    stage.game.run("house 21 7\nwait 1");
    const auto sizeAfter = [&](int trips) {
        std::vector<double> sizes;
        for (int trip = 0; trip < trips; ++trip) {
            stage.goToLevel();
            // Leaving a level costs energy.
            stage.game.run("clock +3600");
            stage.goHome();
            if (trip < trips - sampledTrips) continue;
            stage.drawEvery = 1;
            stage.game.wait(0.5);
            stage.drawEvery = 150;
            malloc_trim(0);
            sizes.push_back(residentKilobytes());
        }
        std::nth_element(sizes.begin(), sizes.begin() + sizes.size() / 2, sizes.end());
        return sizes[sizes.size() / 2];
    };
    const double early = sizeAfter(20);
    return {{"rss_growth_percent", (sizeAfter(180) / early - 1) * 100}};
}

const Scenario peak("peak_rss", firstJourney, Scenario::Windowed);
const Scenario growth("rss_growth", roundTrips);

}  // namespace
