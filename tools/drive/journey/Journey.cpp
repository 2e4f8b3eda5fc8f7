// A script that spans several runs of the program.

#include "core/DataLoader.h"
#include "drive/Command.h"
#include "drive/Jobs.h"
#include "drive/Shared.h"
#include "engine/assets/Files.h"
#include "engine/base/Text.h"
#include "engine/storage/DataFolder.h"
#include "engine/time/DateTime.h"

namespace {

/// Nothing listens there.
constexpr const char* stoppedServer = "http://127.0.0.1:1";
constexpr double hoursBetweenRuns = 9;

/// What one run leaves for the next to check.
struct Handover {
    DateTime time;
    std::array<char, 256> progress{};
};

std::string progress() {
    const Player& player = DataLoader::player;
    return fmt::format("level {}, {} stars, {} coins, {} tasks, {} pieces of furniture, boosters {} {} {} {} {} {} {}",
                       player.Unlocklevel, player.star, player.soap, player.CurMission.size(),
                       player.FurnitureGet.size(), player.LihgtBoom, player.Magic, player.Six, player.SingleBoom,
                       player.CRBoom, player.SplitBoom, player.Shuffle);
}

/// Lines `first` up to `end`, from the launch on.
void runOnce(const DriverOptions& options, const std::string& script, const List<std::string>& lines, int first,
             int end, Handover& handover) {
    Driver game(options);
    if (first > 0) {
        wallclock::pin(handover.time.addHours(hoursBetweenRuns));
        game.runLine("home", script, first);
        if (progress() != handover.progress.data())
            fail("{}:{}: the player left with {}, and is back with {}", script, first, handover.progress.data(),
                 progress());
    }
    for (int i = first; i < end; ++i) game.runLine(lines[i], script, i + 1);
    handover = {wallclock::now()};
    progress().copy(handover.progress.data(), handover.progress.size() - 1);
}

void journey(const DriverOptions& given, const Arguments& arguments) {
    const std::string& script = arguments.word(0);
    List<std::string> lines = split(files::read(script), '\n');
    DriverOptions options = given;
    if (const int line = lines.indexOf("server stopped"); line >= 0) {
        options.server = stoppedServer;
        lines[line].clear();
    }
    if (options.dataDir.empty()) options.dataDir = dataFolder::path() / "journey";

    const Shared<Handover> handover(1);
    for (int first = 0, end = 0; first < lines.size(); first = ++end) {
        while (end < lines.size() && lines[end] != "restart") ++end;
        if (runJobs(1, 1, [&](int) { runOnce(options, script, lines, first, end, handover[0]); }) > 0)
            fail("the journey was cut short");
    }
}

const DriverMode mode("journey SCRIPT",
                      "a script with two more lines: \"server stopped\", and \"restart\", which goes home in a new "
                      "process and checks that nothing is lost",
                      journey);

}  // namespace
