#include "core/DataLoader.h"
#include "core/player/SaveKeys.h"
#include "drive/Command.h"
#include "drive/Jobs.h"
#include "drive/Wanderer.h"
#include "drive/bot/Batch.h"
#include "drive/monkey/Curiosity.h"
#include "drive/monkey/Sights.h"
#include "engine/base/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Frame.h"
#include "events/tourdog/TourDogPage.h"
#include "home/UnlockLevels.h"

namespace {

constexpr double secondsBetweenWaysOut = 60;
/// A player in the middle of the game is past every gate, so that every activity runs for them.
constexpr int firstMiddleLevel = UnlockLevels::pintulevel + 1;

/// Lines that leave the save of a player who is that far, and who has been through the first launch. The day's
/// pop-ups are still to come, and for half of them the day's sign-in too.
List<std::string> linesToStore(const std::string& save, std::uint64_t seed) {
    if (save == "new") return {};
    if (save != "middle" && save != "finished") fail("--save is new, middle or finished");
    GameTables::loadPackagedTables();
    rng::Stream random(seed);
    const int levels = GameTables::MyData.size();
    const int level = save == "middle" ? random.range(firstMiddleLevel, levels) : levels + 1;
    const int tasks = save == "middle" ? level - random.range(1, 5) : GameTables::MyTaskData.size();
    List<std::string> lines = {
        fmt::format("save {} {}", level, tasks), fmt::format("pref GOLDDATA {}", random.range(0, 5000)),
        fmt::format("pref {} 1", SaveKeys::CATETANCHU), fmt::format("pref {} 1", SaveKeys::CHOUJIANGTANCHU),
        fmt::format("pref {} 1", TourDogPage::guideKey)};
    if (random.range(0, 2) == 0) lines.add("clock +86400");
    return lines;
}

void wander(Driver& game, Wanderer& monkey, const Arguments& arguments, double seconds) {
    const DriverOptions& options = game.options();
    for (const std::string& line : linesToStore(arguments.option("--save", "new"), options.seed)) monkey.run(line);
    for (const std::string& line : split(arguments.option("--first", "wait 0"), ';')) monkey.run(line);

    for (const double end = frame::realTime() + seconds; frame::realTime() < end;) {
        for (const double pause = std::min(end, frame::realTime() + secondsBetweenWaysOut); frame::realTime() < pause;)
            monkey.foolAround();
        monkey.findWayOut();
    }
}

void playOneGame(const DriverOptions& options, const Arguments& arguments, sights::Tally& tally) {
    const double seconds = parseDouble(arguments.option("--minutes", "5")) * 60;
    Driver game(options);
    Wanderer monkey(game, options.seed, arguments.indexOf("--trace") >= 0);
    Curiosity curiosity(options.seed);
    monkey.lean(curiosity);
    try {
        wander(game, monkey, arguments, seconds);
    } catch (...) {
        tally.add(curiosity.seen());
        throw;
    }
    tally.add(curiosity.seen());
    game.print(
        fmt::format("# seed {}: {:.0f} minutes, {} lines and {} scene loads, up to level {}, {} of {} sights, "
                    "without a fault",
                    options.seed, frame::realTime() / 60, monkey.linesRun(), scenes::loadCount(),
                    DataLoader::player.Unlocklevel, curiosity.seen().count(), sights::all().size()));
}

void monkey(const DriverOptions& options, const Arguments& arguments) {
    const int runs = positiveOption(arguments, "--runs", 1);
    const std::string save = arguments.option("--save", "new");
    sights::Tally tally;
    const auto printTally = [&] {
        fmt::print("{}", tally.table(fmt::format("from {} saves, seeds {} to {}", save, options.seed,
                                                 options.seed + runs - 1)));
    };
    if (runs == 1) {
        playOneGame(options, arguments, tally);
        return printTally();
    }
    const int failures = runJobs(runs, jobsOption(arguments), [&](int run) {
        DriverOptions own = options;
        own.seed += run;
        playOneGame(own, arguments, tally);
    });
    printTally();
    if (failures > 0) fail("{} of {} games met a fault", failures, runs);
}

const DriverMode mode(
    "monkey --minutes M [--save new|middle|finished] [--first \"LINE; LINE\"] [--runs N] [--jobs N] [--trace]",
    "game minutes of random input, after each of which there must be a way out; --trace prints it as a script", monkey);

}  // namespace
