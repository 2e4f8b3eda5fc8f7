#include "soak/Trip.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <ctime>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include "core/player/SaveKeys.h"
#include "drive/Command.h"
#include "drive/Jobs.h"
#include "drive/Shared.h"
#include "drive/Wanderer.h"
#include "engine/assets/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Process.h"
#include "engine/base/Text.h"
#include "engine/http/Http.h"
#include "engine/http/Json.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Frame.h"
#include "net/Settings.h"
#include "net/protocal/Lottery.h"
#include "net/protocal/Protocal.h"
#include "soak/Ledger.h"
#include "store/purchase/Purchase.h"
#include "support/FullDisk.h"
#include "support/OddServer.h"
#include "support/Relay.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

extern char** environ;

namespace {

/// Longer than the game waits for any reply, and as long as a stopped or silent server stays so.
constexpr long slowFrames = 12 * 60, outageFrames = 20 * 60;
/// As long as a player is away between two days of a journey, and before they come back at its end.
constexpr double hoursBetweenRuns = 9, minutesToComeBack = 5;
/// The wheel of the stand-in's data file, whose lost spins the state reply answers again.
constexpr int lotteryId = 33;
/// Beside a player's folder, the fresh one of their reinstall, and of a first reinstall before it.
constexpr std::string_view reinstalledSuffix = "-reinstalled", firstReinstalledSuffix = "-reinstalled-first";
/// Far longer than any run of a journey takes: a game still running then is stuck.
constexpr double runDeadlineSeconds = 600;
/// Late answers come so much later at most, and so many in a hundred never.
constexpr int latestAnswerMilliseconds = 3000, answersLost = 30;

/// What the save holds that a kill must not take back.
struct Progress {
    static Progress inPreferences() {
        const std::string done = prefs::getString(SaveKeys::TASKDONE_DATA);
        return {prefs::getInt(SaveKeys::UNLOCKLEVEL_DATA), done.empty() ? 0 : split(done, '_').size(),
                ledger::packsReceived(), ledger::spinsReceived()};
    }
    std::string text() const {
        return fmt::format("level {}, {} tasks, {} packs and {} spins", level, tasks, packs, spins);
    }
    bool covers(const Progress& other) const {
        return level >= other.level && tasks >= other.tasks && packs >= other.packs && spins >= other.spins;
    }
    bool operator==(const Progress&) const = default;

    int level = 0, tasks = 0, packs = 0, spins = 0;
};

/// What the game of a run is to do: lines `first` up to `end` of the journey, by a player who comes back home first if
/// `returning`; or, if `comingBack`, the player's return to a sound server at the end of the trip.
struct Plan {
    int first = 0, end = 0;
    bool returning = false, lenient = false, comingBack = false, mustHavePaid = false;
    /// The player comes back on a reinstall: a fresh folder that holds only the device's id.
    bool reinstalled = false;
    /// A first reinstall, whose books are not checked; its save has only `diskRoom` bytes from the frame that takes
    /// the server's copy, if that is not negative.
    bool firstReinstall = false;
    long diskRoom = -1;
    /// Where the game's clock starts, in Unix milliseconds.
    std::int64_t clock = 0;
    /// What the save held when a kill ended the player's last run.
    std::optional<Progress> saved;
    std::optional<Kill> frameKill;
};

/// What the processes of a trip tell each other: the plan of the run; the frames played in all and in this run; the
/// game's clock, which the server keeps, in Unix milliseconds; the game's process, for a kill; whether the kill struck;
/// and the progress that the last commit saved.
struct Gauges {
    Plan plan;
    std::atomic<long> frames = 0, runFrames = 0;
    std::atomic<std::int64_t> clock = 0;
    std::atomic<pid_t> game = 0;
    std::atomic<bool> struck = false;
    /// Every write to the game's save fails.
    std::atomic<bool> diskFull = false;
    Progress saved, beingSaved;
    bool hasSaved = false;
};
static_assert(std::is_trivially_copyable_v<Plan> && std::atomic<long>::is_always_lock_free,
              "the gauges are shared through a file that two programs map");

/// The gauges in a file of the trip's folder, which the trip makes and the games of its runs map as well.
class GaugeFile {
public:
    GaugeFile(const fs::path& path, bool make) {
        const int file = open(path.c_str(), make ? O_RDWR | O_CREAT | O_TRUNC : O_RDWR, 0600);
        if (file < 0 || (make && ftruncate(file, sizeof(Gauges)) != 0)) fail("cannot open {}", path.string());
        void* memory = mmap(nullptr, sizeof(Gauges), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
        close(file);
        if (memory == MAP_FAILED) fail("cannot map {}", path.string());
        gauges_ = make ? new (memory) Gauges() : static_cast<Gauges*>(memory);
    }
    GaugeFile(const GaugeFile&) = delete;
    ~GaugeFile() { munmap(gauges_, sizeof(Gauges)); }

    Gauges& gauges() const { return *gauges_; }

private:
    Gauges* gauges_ = nullptr;
};

constexpr const char* gaugeFileName = "gauges";

/// Each trip has its own, which the processes of its runs share.
Gauges* tripGauges = nullptr;
Gauges& gauge() {
    return *tripGauges;
}

/// Kills this process, from the kernel's timer: at any instruction of any thread.
void strikeIn(long microseconds) {
    gauge().struck = true;
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    timer_t timer{};
    const itimerspec when{.it_value = {0, 1 + 1000L * microseconds}};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) || timer_settime(timer, 0, &when, nullptr)) raise(SIGKILL);
}

/// Kills the game of a run, if it has started: a pid of 0 would be this whole process group. A kill that comes due
/// after its run ended reaches no later run.
void killGame(pid_t game = gauge().game) {
    if (game <= 0) return;
    if (game == gauge().game) gauge().struck = true;
    kill(game, SIGKILL);
}

/// The kill that the game's own frames bring about in this run, if any.
std::optional<Kill> frameKill;

/// Just before a commit, and so after that of the frame before.
void atFrameEnd() {
    Gauges& gauge = ::gauge();
    ++gauge.frames;
    const long frame = ++gauge.runFrames;
    gauge.clock = wallclock::unixMilliseconds();
    const Progress now = Progress::inPreferences();
    const bool progressed = gauge.hasSaved && now != gauge.beingSaved;
    if (gauge.hasSaved) gauge.saved = gauge.beingSaved;
    gauge.beingSaved = now;
    gauge.hasSaved = true;
    if (!frameKill || frame < frameKill->frame) return;
    if (frame == frameKill->frame + slowFrames || !frameKill->whenSaving || progressed) {
        strikeIn(frameKill->delay);
        frameKill.reset();
    }
}

/// Whether a request claims goods: it names its claim, or asks for what is had once a day or for good.
bool isClaim(const std::string& request) {
    static const std::set<std::pair<std::string, std::string>> claims = {{"sign", ""},
                                                                         {"activitysign", ""},
                                                                         {"readmail", ""},
                                                                         {"checkcdk", ""},
                                                                         {"monthcard", ""},
                                                                         {"getgengxinreward", ""},
                                                                         {"readmessage", ""},
                                                                         {"save", "1"},
                                                                         {"save", "2"},
                                                                         {"save", "3"},
                                                                         {"activitypaopao", "2"},
                                                                         {"activitybar", "3"},
                                                                         {"fangjianchanchu", "2"},
                                                                         {"fangjianchanchu", "6"},
                                                                         {"actreturn", "2"},
                                                                         {"actreturn", "4"},
                                                                         {"activityheartbeat", "2"},
                                                                         {"activityRunner", "1"},
                                                                         {"activitytravel", "3"},
                                                                         {"activitypintu", "2"},
                                                                         {"activitypintu", "3"}};
    // A game killed as it connected may have sent nothing.
    if (request.find(" /") == std::string::npos) return false;
    const std::size_t start = request.find(" /") + 2;
    const std::string path = request.substr(start, request.find_first_of(" ?", start) - start);
    const std::size_t bodyStart = request.find("\r\n\r\n");
    const std::string body = bodyStart == std::string::npos ? "" : request.substr(bodyStart + 4);
    std::string datatype;
    for (const std::string& field : split(body, '&')) {
        if (field.starts_with("claim=")) return true;
        if (field.starts_with("datatype=")) datatype = field.substr(9);
    }
    return claims.contains({path, ""}) || claims.contains({path, datatype});
}

/// Whether a request asks for the paid orders.
bool isDelivery(const std::string& request) {
    if (!request.starts_with("POST /load ")) return false;
    const std::size_t bodyStart = request.find("\r\n\r\n");
    return split(bodyStart == std::string::npos ? "" : request.substr(bodyStart + 4), '&').contains("datatype=6");
}

/// Starts this program afresh for the run that the gauges plan, as a game must not inherit the trip's threads, nor
/// the locks that they held at a fork; the run must end well, or be killed if `mayBeKilled`.
void expectEnd(const DriverOptions& options, const fs::path& root, const std::string& script, bool mayBeKilled,
               const std::string& what) {
    const std::string seed = fmt::format("{}", options.seed),
                      size = fmt::format("{}x{}", options.size.x, options.size.y);
    std::vector<const char*> words = {
        "orchard-soak", "--data-dir",  options.dataDir.c_str(), "--server", options.server.c_str(), "--seed",
        seed.c_str(),   "--now",       options.now.c_str(),     "--size",   size.c_str(),           "trip-run",
        root.c_str(),   script.c_str()};
    if (Settings::offline) words.insert(words.begin() + 1, "--offline");
    words.push_back(nullptr);
    std::fflush(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, const_cast<char**>(words.data()), environ) != 0)
        fail("cannot start the game of {}", what);
    gauge().game = child;
    const int status = awaitProcess(child, runDeadlineSeconds, what);
    gauge().game = 0;
    if (status != 0 && !(mayBeKilled && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) fail("{} failed", what);
}

void checkSave(const std::optional<Progress>& saved) {
    if (!prefs::takeNotice().empty()) fail("the save is damaged");
    if (saved && !Progress::inPreferences().covers(*saved))
        fail("{} had been saved, but the save has {}", saved->text(), Progress::inPreferences().text());
    const std::string done = prefs::getString(SaveKeys::TASKDONE_DATA);
    const List<std::string> tasks = done.empty() ? List<std::string>() : split(done, '_');
    if (std::ssize(std::set<std::string>(tasks.begin(), tasks.end())) != tasks.size())
        fail("a task is done twice: {}", done);
}

/// Lines `first` up to `end` of the journey, by a player who comes back home first if they have played before.
void playRun(const DriverOptions& options, const List<std::string>& lines, const std::string& script, int first,
             int end, bool returning, bool lenient, std::int64_t clock, const std::optional<Progress>& saved) {
    frame::addHook(frame::Phase::Layout, atFrameEnd);
    http::setLockstep(true, 1s);
    fillDiskWhen([] { return gauge().diskFull.load(); });
    Driver game(options);
    checkSave(saved);
    wallclock::pin(DateTime::fromUnixMilliseconds(clock));
    gauge().clock = clock;
    Wanderer player(game, options.seed);
    if (returning) player.run("home");
    for (int i = first; i < end; ++i) {
        const std::string& line = lines[i];
        if (line.empty() || line.starts_with('#') || line == "server stopped") continue;
        if (lenient)
            player.attempt(line);
        else
            game.runLine(line, script, i + 1);
    }
    // A last "clock" line moves it without a frame.
    gauge().clock = wallclock::unixMilliseconds();
}

/// The player comes back to a sound server and buys a pack: the save must hold all that it held before a kill, and
/// the books must balance. A reinstall starts from the server's copy of the record, and must end with all that the
/// server has paid, once.
void comeBack(const DriverOptions& options, const fs::path& database, std::int64_t clock,
              const std::optional<Progress>& saved, bool mustHavePaid, bool reinstalled) {
    http::setLockstep(true, 1s);
    Driver game(options);
    if (!reinstalled) checkSave(saved);
    wallclock::pin(DateTime::fromUnixMilliseconds(clock).addMinutes(minutesToComeBack));
    Wanderer player(game, options.seed);
    player.run("home");
    // A fresh folder takes the server's copy by itself, unless it is asked which to keep.
    if (reinstalled && game.isShown("tsfg")) {
        player.run("tap dataFWQ");
        player.run("wait 5");
    }
    player.goHome();
    ledger::buyPack(player);
    player.goHome();
    // As the next two launches would.
    for (int launch = 0; launch < 2; ++launch) {
        Protocal::GetPurchaseLost();
        Protocal::GetActivityChouJiang(lotteryId);
        game.waitUntil(http::isIdle, "the last replies", 3600);
    }
    if (reinstalled) {
        const std::string folder = options.dataDir.string();
        const std::string gone = folder.substr(0, folder.size() - reinstalledSuffix.size());
        return ledger::checkReinstall(database, gone, gone + std::string(firstReinstalledSuffix));
    }
    const int paid = ledger::packsPaidFor(database), received = ledger::packsReceived();
    if (received != paid || (mustHavePaid && paid == 0)) fail("{} packs were paid for and {} received", paid, received);
    const int drawn = ledger::spinsDrawn(database), spun = ledger::spinsReceived();
    if (spun != drawn) fail("{} spins were drawn and {} received", drawn, spun);
    ledger::checkBooks(database);
}

/// A reinstall that takes the server's copy in and whatever the account was granted, as a mishap may let it.
void reinstallFirst(const DriverOptions& options, std::int64_t clock, long diskRoom) {
    http::setLockstep(true, 1s);
    if (diskRoom >= 0) {
        static long room = diskRoom;
        // Full from the frame that takes the copy, at the size that the trip chose.
        fillDiskByBytes([](long bytes) {
            static bool taking = false;
            if (!(taking = taking || Protocal::GetUserData)) return false;
            const bool fits = bytes <= room;
            room = fits ? room - bytes : 0;
            return !fits;
        });
    }
    Driver game(options);
    wallclock::pin(DateTime::fromUnixMilliseconds(clock).addMinutes(minutesToComeBack));
    Wanderer player(game, options.seed);
    player.run("home");
    if (game.isShown("tsfg")) {
        player.run("tap dataFWQ");
        player.run("wait 5");
    }
    player.goHome();
    game.waitUntil(http::isIdle, "the last replies", 3600);
}

/// The game of one run of a trip, in a process that the trip started afresh.
void playPlanned(DriverOptions options, const Arguments& arguments) {
    const fs::path root = arguments.word(0);
    const std::string& script = arguments.word(1);
    const GaugeFile gauges(root / gaugeFileName, false);
    tripGauges = &gauges.gauges();
    gauge().game = getpid();
    options.echo = false;
    const Plan plan = gauge().plan;
    if (plan.firstReinstall) {
        reinstallFirst(options, plan.clock, plan.diskRoom);
    } else if (plan.comingBack) {
        comeBack(options, root / "shop.db", plan.clock, plan.saved, plan.mustHavePaid, plan.reinstalled);
    } else {
        frameKill = plan.frameKill;
        playRun(options, split(files::read(script), '\n'), script, plan.first, plan.end, plan.returning, plan.lenient,
                plan.clock, plan.saved);
    }
    std::fflush(nullptr);
    endProcess(logs::errorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
}

const DriverMode tripRun("trip-run FOLDER SCRIPT", "plays one run of a trip of `kills` or `outages`, which start it",
                         playPlanned);

}  // namespace

/// The request of the run at whose arrival the disk fills: the one before the claim, or after it; -1 for before the
/// run, and none at all for a claim past the run's last.
int Trip::fillingRequest(const Run& run, const FullDisk& disk) {
    if (disk.claim >= std::min(run.claims, Run::claimsKnown)) return std::numeric_limits<int>::max();
    const int request = run.claimRequests[disk.claim];
    switch (disk.moment) {
    case FullDisk::Moment::BeforeRequest:
        return request - 1;
    case FullDisk::Moment::BeforeSave:
        return std::numeric_limits<int>::max();
    case FullDisk::Moment::AfterSave:
        return request + 1;
    }
    return -1;
}

/// Stands between the game and a stand-in server, and brings about the trip's mishaps. Its second front is always
/// sound.
struct Trip::Front {
    Front(const Outages& outages, const fs::path& database, bool reinstall)
        : outages(outages), late(outages.seed), real(onTheGameClock(ledger::serverOptions(database, reinstall))) {}
    ~Front() { isOver = true; }

    static server::Options onTheGameClock(server::Options options) {
        options.clock = [] { return gauge().clock.load(); };
        return options;
    }

    /// `fillAt` is the request of the run at whose arrival the disk fills, if it does.
    void beginRun(int run, const std::optional<Kill>& runKill, const std::optional<FullDisk>& disk, int fillAt) {
        const std::lock_guard lock(counting);
        kill = runKill && runKill->frame < 0 ? runKill : std::nullopt;
        this->disk = disk;
        this->fillAt = fillAt;
        runRequests = runClaims = 0;
        runClaimRequests.clear();
        downUntil = 0;
        mishapsEnd = outages.runs >= 0 && run >= outages.runs;
    }

    std::string answer(const std::string& request) {
        std::unique_lock lock(counting);
        const int index = requests++, inRun = runRequests++;
        const int claim = isClaim(request) ? runClaims++ : -1;
        if (claim >= 0) runClaimRequests.push_back(inRun);
        if (kill && kill->atDelivery && isDelivery(request)) return strikeAtDelivery(request);
        if (kill && ((claim >= 0 && claim == kill->claim) || inRun == kill->request)) return strike(request);
        if (disk) return fillDisk(request, inRun, claim);
        if (mishapsEnd) return lock.unlock(), pass(request);
        if (outages.mishap == Mishap::Late) {
            const int delay = std::uniform_int_distribution(0, latestAnswerMilliseconds)(late);
            const int before = std::uniform_int_distribution(0, delay)(late);
            const bool lost = std::uniform_int_distribution(0, 99)(late) < answersLost;
            lock.unlock();
            std::this_thread::sleep_for(std::chrono::milliseconds(before));
            const std::string reply = pass(request);
            std::this_thread::sleep_for(std::chrono::milliseconds(delay - before));
            return lost ? OddServer::hangUp : reply;
        }
        const Mishap mishap = outages.mishap;
        const long frame = gauge().frames;
        const bool isDue =
            mishap != Mishap::None && index >= outages.phase && (index - outages.phase) % outages.stride == 0;
        if (frame < downUntil || (isDue && (mishap == Mishap::Stopped || mishap == Mishap::Silent))) {
            if (frame >= downUntil) downUntil = frame + outageFrames;
            return mishap == Mishap::Stopped ? OddServer::hangUp : "";
        }
        return isDue ? spoil(pass(request)) : pass(request);
    }

    /// Through the front, so that the game stays behind it.
    std::string pass(const std::string& request) const {
        return asFrom(front.url(), real.port(), relay(real.port(), request));
    }

    std::string fillDisk(const std::string& request, int inRun, int claim) {
        if (inRun == fillAt) gauge().diskFull = true;
        const std::string reply = pass(request);
        if (claim == disk->claim && disk->moment == FullDisk::Moment::BeforeSave) gauge().diskFull = true;
        return reply;
    }

    /// Once the server has delivered orders, before the game has its answer.
    std::string strikeAtDelivery(const std::string& request) {
        const std::string reply = pass(request);
        if (reply.find("prop_data") == std::string::npos) return reply;
        kill.reset();
        killGame();
        return "";
    }

    std::string strike(const std::string& request) {
        const int delay = kill->delay;
        kill.reset();
        if (delay == 0) return killGame(), "";
        const std::string reply = pass(request);
        if (delay == 1) return killGame(), "";
        strikes.emplace_back([delay, game = gauge().game.load()] {
            std::this_thread::sleep_for(std::chrono::microseconds(delay - 2));
            killGame(game);
        });
        return reply;
    }

    std::string spoil(const std::string& reply) const {
        const Mishap mishap = outages.mishap;
        if (mishap == Mishap::Status500) return "HTTP/1.1 500 Oops\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
        if (mishap == Mishap::Rubbish) return OddServer::ok("<html>\xff\xfe{\"Error\": 0");
        if (mishap == Mishap::WrongTypes)
            return OddServer::ok(R"({"Error": 0, "Data": [7, null], "Token": [], "Time": 1.5, "Order": {}})");
        for (const long due = gauge().frames + slowFrames; gauge().frames < due && !isOver;)
            std::this_thread::sleep_for(1ms);
        return reply;
    }

    const Outages outages;
    std::optional<Kill> kill;
    std::optional<FullDisk> disk;
    int fillAt = -1;
    /// Late answers come all at once, so their bookkeeping takes turns.
    std::mutex counting;
    std::mt19937_64 late;
    int requests = 0, runRequests = 0, runClaims = 0;
    std::vector<int> runClaimRequests;
    long downUntil = 0;
    bool mishapsEnd = false;
    std::atomic<bool> isOver = false;
    server::Server real;
    /// Kills that come due a while after their answer; the gauges they use outlive the front.
    std::vector<std::jthread> strikes;
    OddServer front{[this](const std::string& request) { return answer(request); },
                    outages.mishap == Mishap::Late ? OddServer::Serving::AllAtOnce : OddServer::Serving::OneByOne};
    OddServer sound{
        [this](const std::string& request) { return asFrom(sound.url(), real.port(), relay(real.port(), request)); }};
};

std::string FullDisk::text() const {
    constexpr const char* moments[] = {"before", "between the answer and the save of", "after"};
    return fmt::format("a disk that filled {} claim {} of run {}", moments[static_cast<int>(moment)], claim, run + 1);
}

std::string Kill::text() const {
    if (frame >= 0)
        return fmt::format("a kill {} µs into frame {}{}", delay, frame, whenSaving ? " or the next save" : "");
    const std::string where = atDelivery   ? "a delivery of paid orders"
                              : claim >= 0 ? fmt::format("claim {}", claim)
                                           : fmt::format("request {}", request);
    if (delay == 0) return fmt::format("a kill before {} of the run was sent", where);
    if (delay == 1) return fmt::format("a kill before the answer to {} of the run", where);
    return fmt::format("a kill {} µs after the answer to {} of the run", delay - 2, where);
}

std::string FirstReinstall::text() const {
    if (kill) return fmt::format("{} in a first reinstall", kill->text());
    if (diskRoom >= 0)
        return fmt::format("a first reinstall whose disk filled {} bytes into taking the copy", diskRoom);
    return "a first reinstall";
}

Trip::Trip(DriverOptions options, std::string script, bool lenient)
    : options_(std::move(options)), script_(std::move(script)), lenient_(lenient) {
    options_.echo = false;
    lines_ = split(files::read(script_), '\n');
    std::set<int> seen;
    for (int first = 0, end = 0, player = 0; first < lines_.size(); first = ++end) {
        int next = player;
        for (; end < lines_.size() && lines_[end] != "restart"; ++end) {
            const std::string& line = lines_[end];
            if (line != "player" && !line.starts_with("player ")) continue;
            const std::string name = line == "player" ? "" : line.substr(7);
            next = players_.indexOf(name);
            if (next < 0) next = (players_.add(name), players_.size() - 1);
            break;
        }
        runs_.add({.first = first,
                   .end = end,
                   .player = player,
                   .returning = !seen.insert(player).second,
                   .restarted = first > 0 && lines_[first - 1] == "restart"});
        player = next;
    }
}

int Trip::requestCount() const {
    int count = 0;
    for (const Run& run : runs_) count += run.requests;
    return count;
}

int Trip::claimCount() const {
    int count = 0;
    for (const Run& run : runs_) count += run.claims;
    return count;
}

List<Trip::Run> Trip::travel(const Outages& outages, bool lenient, const List<Kill>& kills,
                             const std::optional<FullDisk>& disk, bool reinstall,
                             const std::optional<FirstReinstall>& first) const {
    const fs::path root = dataFolder::path() / "trip";
    fs::create_directories(root);
    const GaugeFile gauges(root / gaugeFileName, true);
    tripGauges = &gauges.gauges();
    Front front(outages, root / "shop.db", reinstall);
    const auto folder = [&](int player) {
        return root / (players_[player].empty() ? "journey" : "journey-" + players_[player]);
    };
    std::int64_t clock = DateTime::parse(options_.now).unixMilliseconds();
    std::vector<std::optional<Progress>> saved(players_.size());
    List<Run> played = runs_;
    List<std::string> struck;
    for (int i = 0; i < runs_.size(); ++i) {
        const Run& run = runs_[i];
        if (run.restarted) clock = DateTime::fromUnixMilliseconds(clock).addHours(hoursBetweenRuns).unixMilliseconds();
        const std::optional<Kill> kill = i < kills.size() ? std::optional(kills[i]) : std::nullopt;
        const std::optional<FullDisk> runDisk = disk && disk->run == i ? disk : std::nullopt;
        const int fillAt = runDisk ? fillingRequest(runs_[i], *runDisk) : -1;
        front.beginRun(i, kill, runDisk, fillAt);
        Gauges& gauge = ::gauge();
        // A disk that fills before the run's first request is full from its start.
        gauge.diskFull = runDisk && fillAt < 0;
        gauge.plan = {.first = run.first,
                      .end = run.end,
                      .returning = run.returning,
                      .lenient = lenient,
                      .clock = clock,
                      .saved = saved[run.player],
                      .frameKill = kill && kill->frame >= 0 ? kill : std::nullopt};
        gauge.runFrames = 0;
        gauge.struck = false;
        gauge.hasSaved = false;
        DriverOptions options = options_;
        options.server = front.front.url();
        options.dataDir = folder(run.player);
        // As two phones would, so that the second player is not dealt the first one's name.
        options.seed += static_cast<std::uint64_t>(run.player);
        const std::string mishap = kill ? " with " + kill->text() : runDisk ? " with " + runDisk->text() : "";
        expectEnd(options, root, script_, kill.has_value(),
                  fmt::format("{}{}: its run from line {}{}", script_, mishap, run.first + 1,
                              struck.empty() ? "" : ", after " + join(struck, ", ")));
        gauge.diskFull = false;
        if (runDisk) struck.add(fmt::format("{} in the run from line {}", runDisk->text(), run.first + 1));
        if (gauge.struck) struck.add(fmt::format("{} in the run from line {}", kill->text(), run.first + 1));
        saved[run.player] = gauge.struck ? std::optional(gauge.saved) : std::nullopt;
        clock = gauge.clock;
        played[i].requests = front.runRequests;
        played[i].claims = front.runClaims;
        for (int claim = 0; claim < std::min(front.runClaims, Run::claimsKnown); ++claim)
            played[i].claimRequests[claim] = front.runClaimRequests[claim];
        played[i].frames = gauge.runFrames;
    }
    const std::string story = struck.empty() ? "" : " after " + join(struck, ", ");
    for (int player = 0; player < players_.size(); ++player) {
        DriverOptions options = options_;
        options.server = front.sound.url();
        options.dataDir = folder(player);
        options.seed += static_cast<std::uint64_t>(player);
        const auto reinstallOf = [&](const fs::path& fresh) {
            files::write(
                fresh / "settings.json",
                fmt::format(R"({{"deviceId": {}}})", Json::quote(trim(files::read(folder(player) / "device-id")))));
            return fresh;
        };
        if (reinstall && first) {
            DriverOptions firstOptions = options;
            firstOptions.dataDir = reinstallOf(folder(player).string() + std::string(firstReinstalledSuffix));
            firstOptions.server = front.front.url();
            front.beginRun(runs_.size() + player, first->kill, std::nullopt, -1);
            gauge().plan = {.firstReinstall = true, .diskRoom = first->diskRoom, .clock = clock};
            expectEnd(firstOptions, root, script_, first->kill.has_value(),
                      fmt::format("{}: {} of player {}{}", script_, first->text(), player + 1, story));
            if (first->diskRoom >= 0) {
                gauge().plan = {.firstReinstall = true, .clock = clock};
                expectEnd(firstOptions, root, script_, false,
                          fmt::format("{}: {} of player {}, launched again with room{}", script_, first->text(),
                                      player + 1, story));
            }
        }
        if (reinstall) options.dataDir = reinstallOf(options.dataDir.string() + std::string(reinstalledSuffix));
        gauge().plan = {.comingBack = true,
                        .mustHavePaid = player == 0 && !lenient,
                        .reinstalled = reinstall,
                        .clock = clock,
                        .saved = saved[player]};
        expectEnd(options, root, script_, false,
                  fmt::format("{}: the return of player {}{}", script_, player + 1, story));
    }
    return played;
}

void Trip::survey() {
    const Shared<Run> found(runs_.size());
    const auto walk = [&](int) {
        const List<Run> played = travel({}, false, {});
        for (int i = 0; i < runs_.size(); ++i) found[i] = played[i];
    };
    if (runJobs(1, 1, walk) > 0) fail("{} fails even with a sound server", script_);
    List<std::string> sizes;
    for (int i = 0; i < runs_.size(); ++i) {
        runs_[i] = found[i];
        sizes.add(toText(runs_[i].requests));
    }
    fmt::print("{} makes {} requests, {} of them claims, in runs of {}\n", script_, requestCount(), claimCount(),
               join(sizes, ", "));
}

void Trip::undergo(const Outages& outages) const {
    travel(outages, lenient_, {});
}

void Trip::undergo(const List<Kill>& kills, bool reinstall, const std::optional<FirstReinstall>& first) const {
    travel({}, true, kills, std::nullopt, reinstall, first);
}

void Trip::undergo(const FullDisk& disk) const {
    travel({}, true, {}, disk);
}
