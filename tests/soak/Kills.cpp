#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <set>

#include "core/DataLoader.h"
#include "drive/Command.h"
#include "drive/Jobs.h"
#include "drive/Shared.h"
#include "drive/Wanderer.h"
#include "drive/bot/Batch.h"
#include "engine/base/Text.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Frame.h"
#include "platform/DataBaseLoad.h"
#include "soak/Ledger.h"

namespace {

constexpr int killsPerSave = 20;
constexpr int lifeInFrames = 4000, longestStartMicroseconds = 60'000, longestCommitMicroseconds = 400;

struct Progress {
    static Progress inPreferences() {
        const std::string done = prefs::getString(SaveKeys::TASKDONE_DATA);
        return {prefs::getInt(SaveKeys::UNLOCKLEVEL_DATA), done.empty() ? 0 : split(done, '_').size(),
                ledger::packsReceived(), ledger::spinsReceived()};
    }
    std::string text() const {
        return fmt::format("level {}, {} tasks, {} packs and {} spins", level, tasks, packs, spins);
    }
    bool operator==(const Progress&) const = default;

    int level = 0, tasks = 0, packs = 0, spins = 0;
};

/// Kills its own process, from the kernel's timer: at any instruction of any thread.
struct Assassin {
    enum class Moment { Starting, AnyFrame, Saving };

    static void strikeIn(int microseconds) {
        sigevent event{};
        event.sigev_notify = SIGEV_SIGNAL;
        event.sigev_signo = SIGKILL;
        timer_t timer{};
        const itimerspec when{.it_value = {0, 1 + 1000L * microseconds}};
        if (timer_create(CLOCK_MONOTONIC, &event, &timer) || timer_settime(timer, 0, &when, nullptr)) raise(SIGKILL);
    }

    /// Just before a commit, and so after that of the frame before.
    void atFrameEnd() {
        if (beingSaved) *saved = *beingSaved;
        const Progress now = Progress::inPreferences();
        const bool progressed = beingSaved && now != *beingSaved;
        beingSaved = now;
        const long lateness = frame::count() - fatalFrame;
        const bool isDue = moment == Moment::Saving ? (lateness >= 0 && progressed) || lateness == lifeInFrames
                                                    : moment == Moment::AnyFrame && lateness == 0;
        if (isDue) strikeIn(delay);
    }

    Moment moment;
    int fatalFrame, delay;
    /// Outlives the process.
    Progress* saved;
    std::optional<Progress> beingSaved;
};

std::optional<Assassin> assassin;

/// One save, played and killed again and again.
class Series {
public:
    Series(DriverOptions options, bool fromTheStart)
        : options_(std::move(options)), fromTheStart_(fromTheStart), random_(options_.seed) {
        options_.dataDir =
            fmt::format("{}/orchard-kills-{}", std::filesystem::temp_directory_path().string(), getpid());
        options_.echo = false;
        std::filesystem::remove_all(options_.dataDir);
        std::filesystem::create_directories(options_.dataDir);
    }

    void run(int kills) {
        // Far enough for the lottery wheel.
        if (!fromTheStart_) expectEnd(0, [&] { Driver(options_).run("save 14 7\nhome"); });
        for (int life = 0; life < kills; ++life) {
            const Assassin hired = hireAssassin();
            const Progress before = saved_[0];
            expectEnd(SIGKILL, [&] { live(hired); });
            // Or it would never get through a long stretch without a save, such as the comic.
            longestLife_ = saved_[0] == before ? longestLife_ + lifeInFrames : lifeInFrames;
            // Energy comes back meanwhile.
            options_.now = DateTime::parse(options_.now).addMinutes(90).toText();
            ++options_.seed;
        }
        expectEnd(0, [&] { live(std::nullopt); });
        std::filesystem::remove_all(options_.dataDir);
    }

private:
    void expectEnd(int signal, const std::function<void()>& life) const {
        const pid_t child = fork();
        if (child < 0) fail("cannot start a process");
        if (child == 0) {
            life();
            std::exit(EXIT_SUCCESS);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (status != signal) fail("the run with seed {} in {} failed", options_.seed, options_.dataDir.string());
    }

    Assassin hireAssassin() {
        const int roll = random_.range(0, 10);
        if (roll == 0) return {Assassin::Moment::Starting, 0, random_.range(0, longestStartMicroseconds), &saved_[0]};
        return {roll < 5 ? Assassin::Moment::AnyFrame : Assassin::Moment::Saving, random_.range(1, longestLife_),
                random_.range(0, longestCommitMicroseconds), &saved_[0]};
    }

    /// Without an assassin, it ends once the books are checked.
    void live(const std::optional<Assassin>& hired) {
        assassin = hired;
        if (hired && hired->moment == Assassin::Moment::Starting) Assassin::strikeIn(hired->delay);
        const server::Server shop(ledger::serverOptions(database()));
        options_.server = shop.url();
        Driver game(options_);
        checkSave();
        if (hired) frame::addHook(frame::Phase::Layout, [] { assassin->atFrameEnd(); });

        Wanderer player(game, options_.seed);
        player.run("home");
        // The game asks for lost orders once its guides and pop-ups are out of the way.
        player.goHome();
        game.waitUntil([] { return DataBaseLoad::androidcheckorderlost; }, "the check for lost orders");
        player.run("wait 1");
        const int paid = ledger::packsPaidFor(database()), received = ledger::packsReceived();
        if (paid != received) fail("{} packs were paid for and {} received", paid, received);
        // A spin whose answer was lost is answered again by the wheel's first state reply.
        game.waitUntil([&] { return ledger::spinsReceived() >= ledger::spinsDrawn(database()); }, "the lost spins", 10);
        if (const int drawn = ledger::spinsDrawn(database()); drawn != ledger::spinsReceived())
            fail("{} spins were drawn and {} received", drawn, ledger::spinsReceived());
        for (; hired; player.goHome()) runErrand(player);
        fmt::print("the save ends with {}\n", Progress::inPreferences().text());
    }

    void checkSave() const {
        if (!prefs::takeNotice().empty()) fail("the save is damaged");
        const Progress found = Progress::inPreferences(), &saved = saved_[0];
        if (found.level < saved.level || found.tasks < saved.tasks || found.packs < saved.packs ||
            found.spins < saved.spins)
            fail("{} had been saved, but the save has {}", saved.text(), found.text());

        GameTables::loadPackagedTables();
        const Player player = PlayerUtils::Load();
        std::set<int> paidFor(player.CurMission.begin(), player.CurMission.end());
        if (std::ssize(paidFor) != player.CurMission.size())
            fail("a task is done twice: {}", join(player.CurMission, "_"));
        if (player.CompleteTaskId != Player::noTask) paidFor.insert(player.CompleteTaskId);
        int stars = player.Unlocklevel - 1;
        for (const int task : paidFor) stars -= GameTables::MyTaskDataMap.at(task).Star;
        if (player.star != stars) fail("{} should leave {} stars, not {}", found.text(), stars, player.star);
    }

    void runErrand(Wanderer& player) {
        const int roll = random_.range(0, 4);
        if (roll == 0) return ledger::buyPack(player);
        if (roll == 3) return ledger::spin(player);
        const bool doesTask = roll == 1 && DataLoader::player.star > 0;
        for (const char* line : doesTask ? List<const char*>{"task", "story"}
                                         : List<const char*>{"tap Top/map", "wait 1", "tap Play/Play", "wait 2"})
            player.attempt(line);
    }

    std::filesystem::path database() const { return options_.dataDir / "shop.db"; }

    DriverOptions options_;
    bool fromTheStart_;
    rng::Stream random_;
    int longestLife_ = lifeInFrames;
    Shared<Progress> saved_{1};
};

void kills(const DriverOptions& options, const Arguments& arguments) {
    const int count = positiveOption(arguments, "--count", killsPerSave);
    const int saves = std::max(2, (count + killsPerSave - 1) / killsPerSave);
    const int failures = runJobs(saves, jobsOption(arguments), [&](int index) {
        DriverOptions own = options;
        own.seed += static_cast<std::uint64_t>(index) * killsPerSave;
        Series(own, index % 2 == 0).run((count + index) / saves);
    });
    if (failures > 0) fail("{} of {} saves came to harm", failures, saves);
    fmt::print("{} kills did no harm\n", count);
}

const DriverMode mode("kills [--count N] [--jobs N]",
                      "kills the game at random moments; nothing saved or paid for may be lost or given twice", kills);

}  // namespace
