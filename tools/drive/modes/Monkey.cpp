#include "core/DataLoader.h"
#include "drive/Command.h"
#include "drive/Jobs.h"
#include "drive/Wanderer.h"
#include "drive/bot/Batch.h"
#include "engine/base/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Frame.h"

namespace {

constexpr double secondsBetweenWaysOut = 60;
constexpr int firstFreeLevel = 7;

/// Lines that leave the save of a player who is that far, and who has been through the first launch.
List<std::string> linesToStore(const std::string& save, std::uint64_t seed) {
    if (save == "new") return {};
    if (save != "middle" && save != "finished") fail("--save is new, middle or finished");
    GameTables::loadPackagedTables();
    rng::Stream random(seed);
    const int levels = GameTables::MyData.size();
    const int level = save == "middle" ? random.range(firstFreeLevel, levels) : levels + 1;
    const int tasks = save == "middle" ? level - random.range(1, 5) : GameTables::MyTaskData.size();
    return {fmt::format("save {} {}", level, tasks), fmt::format("pref GOLDDATA {}", random.range(0, 5000))};
}

void playOneGame(const DriverOptions& options, const Arguments& arguments) {
    const double seconds = parseDouble(arguments.option("--minutes", "5")) * 60;
    Driver game(options);
    Wanderer monkey(game, options.seed, arguments.indexOf("--trace") >= 0);
    for (const std::string& line : linesToStore(arguments.option("--save", "new"), options.seed)) monkey.run(line);
    for (const std::string& line : split(arguments.option("--first", "wait 0"), ';')) monkey.run(line);

    for (const double end = frame::realTime() + seconds; frame::realTime() < end;) {
        for (const double pause = std::min(end, frame::realTime() + secondsBetweenWaysOut); frame::realTime() < pause;)
            monkey.foolAround();
        monkey.findWayOut();
    }
    game.print(fmt::format("# seed {}: {:.0f} minutes, {} lines and {} scene loads, up to level {}, without a fault",
                           options.seed, frame::realTime() / 60, monkey.linesRun(), scenes::loadCount(),
                           DataLoader::player.Unlocklevel));
}

void monkey(const DriverOptions& options, const Arguments& arguments) {
    const int runs = positiveOption(arguments, "--runs", 1);
    if (runs == 1) return playOneGame(options, arguments);
    const int failures = runJobs(runs, jobsOption(arguments), [&](int run) {
        DriverOptions own = options;
        own.seed += run;
        playOneGame(own, arguments);
    });
    if (failures > 0) fail("{} of {} games met a fault", failures, runs);
}

const DriverMode mode(
    "monkey --minutes M [--save new|middle|finished] [--first \"LINE; LINE\"] [--runs N] [--jobs N] [--trace]",
    "game minutes of random input, after each of which there must be a way out; --trace prints it as a script", monkey);

}  // namespace
