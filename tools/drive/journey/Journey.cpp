// A script that spans several runs of the program.

#include "core/DataLoader.h"
#include "drive/Command.h"
#include "drive/Jobs.h"
#include "drive/Shared.h"
#include "engine/assets/Content.h"
#include "engine/assets/Files.h"
#include "engine/base/Text.h"
#include "engine/storage/DataFolder.h"
#include "engine/time/DateTime.h"
#include "server/Server.h"

namespace {

/// Nothing listens there.
constexpr const char* stoppedServer = "http://127.0.0.1:1";
constexpr double hoursBetweenRuns = 9;

/// What one run leaves for the next to check.
struct Handover {
    DateTime time;
    /// Each player's progress when they last left, by their place in `players`; empty for one who has not played.
    std::array<std::array<char, 256>, 4> progress{};
};

/// The players of a journey, the first the one whose folder `--data-dir` names. The others' folders lie beside it, and
/// they play on a stand-in server that keeps its accounts in the first one's database: all play on one server, one at
/// a time.
struct Players {
    std::filesystem::path first;
    List<std::string> names{""};

    std::filesystem::path folder(int player) const {
        if (player == 0) return first;
        return first.parent_path() / (first.filename().string() + "-" + names[player]);
    }

    /// For a player other than the first, and a game without a server of its own: the first one's stand-in server.
    std::unique_ptr<server::Server> sharedServer(int player, DriverOptions& options) const {
        if (player == 0 || !options.server.empty()) return nullptr;
        std::filesystem::create_directories(first);
        auto shared =
            std::make_unique<server::Server>(server::Options{.database = first / "server.db",
                                                             .dataFile = content::sourceDir() / "server/server.json",
                                                             .files = content::packagedDir(),
                                                             .clock = wallclock::unixMilliseconds});
        options.server = shared->url();
        return shared;
    }
};

std::string progress() {
    const Player& player = DataLoader::player;
    return fmt::format("level {}, {} stars, {} coins, {} tasks, {} pieces of furniture, boosters {} {} {} {} {} {} {}",
                       player.Unlocklevel, player.star, player.soap, player.CurMission.size(),
                       player.FurnitureGet.size(), player.LihgtBoom, player.Magic, player.Six, player.SingleBoom,
                       player.CRBoom, player.SplitBoom, player.Shuffle);
}

/// Lines `first` up to `end`, from the launch on, by `player`. A player who comes back goes home first and must find
/// all they left; `restart` lets hours pass, and a change of player lets none. Each player plays on a seed of their
/// own, as two phones would, so that the second is not dealt the first one's name and avatar.
void runOnce(DriverOptions options, const Players& players, const std::string& script, const List<std::string>& lines,
             int first, int end, int player, bool restarted, Handover& handover) {
    options.dataDir = players.folder(player);
    options.seed += static_cast<std::uint64_t>(player);
    const std::unique_ptr<server::Server> shared = players.sharedServer(player, options);
    Driver game(options);
    char* left = handover.progress[player].data();
    if (first > 0) wallclock::pin(restarted ? handover.time.addHours(hoursBetweenRuns) : handover.time);
    if (*left != 0) {
        game.runLine("home", script, first);
        if (progress() != left)
            fail("{}:{}: the player left with {}, and is back with {}", script, first, left, progress());
    }
    for (int i = first; i < end; ++i) game.runLine(lines[i], script, i + 1);
    handover.time = wallclock::now();
    std::fill_n(left, handover.progress[player].size(), 0);
    progress().copy(left, handover.progress[player].size() - 1);
}

/// The player named by a line "player NAME", or -1 for another line. "player" alone is the first player again.
int playerOf(const std::string& line, Players& players) {
    if (line != "player" && !line.starts_with("player ")) return -1;
    const std::string name = line == "player" ? "" : line.substr(7);
    if (const int known = players.names.indexOf(name); known >= 0) return known;
    if (players.names.size() == std::tuple_size_v<decltype(Handover::progress)>) fail("too many players: {}", name);
    players.names.add(name);
    return players.names.size() - 1;
}

void journey(const DriverOptions& given, const Arguments& arguments) {
    const std::string& script = arguments.word(0);
    List<std::string> lines = split(files::read(script), '\n');
    DriverOptions options = given;
    // From the run in which it stands on, the game finds no server.
    const int stopped = lines.indexOf("server stopped");
    if (stopped >= 0) lines[stopped].clear();
    // A journey that replays a game found with a seed plays with that seed, as --seed would.
    for (std::string& line : lines)
        if (line.starts_with("seed "))
            options.seed = static_cast<std::uint64_t>(parseLong(std::exchange(line, {}).substr(5)));
    if (options.dataDir.empty()) options.dataDir = dataFolder::path() / "journey";
    Players players{options.dataDir};

    const Shared<Handover> handover(1);
    int player = 0;
    bool restarted = false;
    for (int first = 0, end = 0; first < lines.size(); first = ++end) {
        int next = player;
        while (end < lines.size() && lines[end] != "restart" && (next = playerOf(lines[end], players)) < 0) {
            next = player;
            ++end;
        }
        if (stopped >= 0 && stopped < end) options.server = stoppedServer;
        const auto run = [&](int) {
            runOnce(options, players, script, lines, first, end, player, restarted, handover[0]);
        };
        if (runJobs(1, 1, run) > 0) fail("the journey was cut short");
        restarted = end < lines.size() && lines[end] == "restart";
        player = next;
    }
}

const DriverMode mode("journey SCRIPT",
                      "a script with four more lines: \"seed N\", which plays all of it as --seed N does; "
                      "\"server stopped\", from whose run on no server answers; "
                      "\"restart\", which goes home in a new "
                      "process and checks that nothing is lost; and \"player NAME\", which goes on as another player, "
                      "with a data folder of their own on the same stand-in server (\"player\" alone: the first)",
                      journey);

}  // namespace
