#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <thread>

#include "drive/Command.h"
#include "drive/Jobs.h"
#include "drive/bot/Runs.h"
#include "engine/assets/Files.h"
#include "engine/base/Text.h"
#include "engine/storage/DataFolder.h"

namespace {

/// Real seconds after which a run is taken to be stuck inside one frame.
constexpr unsigned watchdogSeconds = 300;
/// The table gives the budgets with which these shares of the runs would be won.
constexpr std::array shares = {10, 25, 35, 50, 65, 75, 90, 95};

/// Memory that the processes of the runs write, and this one reads.
template <class T>
class Shared {
public:
    explicit Shared(int count) : count_(count) {
        void* memory = mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) fail("no memory for {} results", count);
        items_ = static_cast<T*>(memory);
        std::uninitialized_value_construct_n(items_, count);
    }
    Shared(const Shared&) = delete;
    ~Shared() { munmap(items_, count_ * sizeof(T)); }

    T& operator[](int index) const { return items_[index]; }

private:
    T* items_ = nullptr;
    int count_;
};

/// Run n of every level has the seed `--seed` + n - 1.
class Batch {
public:
    Batch(const DriverOptions& options, const Arguments& words);

    /// Returns how many runs failed.
    int play(int jobs);
    void printTable() const;
    void saveResults(const std::filesystem::path& folder, int discard) const;
    std::string everyRun() const;

private:
    int size() const { return levels_.size() * runsEach_; }
    int levelOf(int index) const { return levels_[index / runsEach_]; }
    std::uint64_t seedOf(int index) const { return options_.seed + index % runsEach_; }
    void playOne(int index);
    void showProgress();
    std::string rowOf(int firstRun) const;

    DriverOptions options_;
    BotPlan plan_;
    List<int> levels_;
    int runsEach_;
    Shared<BotRun> runs_;
    Shared<std::atomic<int>> done_{1};
};

/// "3", "1-9" or "1-9,12".
List<int> parseLevels(const std::string& text) {
    List<int> levels;
    for (const std::string& range : split(text, ',')) {
        const List<std::string> ends = split(range, '-');
        const int first = parseInt(ends.first()), last = parseInt(ends.last());
        if (ends.size() > 2 || first < 1 || last < first || last > 9999) fail("\"{}\" is no range of levels", range);
        for (int level = first; level <= last; ++level) levels.add(level);
    }
    return levels;
}

int positiveOption(const Arguments& words, const std::string& flag, int fallback) {
    const int value = parseInt(words.option(flag, toText(fallback)));
    if (value < 1 || value > 100000) fail("{} must be from 1 to 100000", flag);
    return value;
}

Batch::Batch(const DriverOptions& options, const Arguments& words)
    : options_(options),
      plan_{.set = words.option("--set", "main"),
            .byDrags = words.indexOf("--drag") >= 0,
            .maxMoves = positiveOption(words, "--max-moves", 150)},
      levels_(parseLevels(words.option("--levels", "1"))),
      runsEach_(positiveOption(words, "--runs", 10)),
      runs_(size()) {
    if (plan_.set != "main" && plan_.set != "bar" && plan_.set != "jigsaw") fail("--set is main, bar or jigsaw");
    options_.dataDir.clear();
}

int Batch::play(int jobs) {
    runJobs(size(), jobs, [this](int index) { playOne(index); });
    int failures = 0;
    for (int index = 0; index < size(); ++index) {
        if (runs_[index].outcome != BotRun::Outcome::Failed) continue;
        fmt::print("failed: {} level {} with --seed {}\n", plan_.set, levelOf(index), seedOf(index));
        ++failures;
    }
    return failures;
}

void Batch::playOne(int index) {
    alarm(watchdogSeconds);
    options_.seed = seedOf(index);
    plan_.level = levelOf(index);
    try {
        Driver game(options_);
        playRun(game, plan_, runs_[index]);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "level {}, seed {}: {}\n", plan_.level, options_.seed, failure.what());
    }
    showProgress();
}

void Batch::showProgress() {
    const int done = ++done_[0];
    if (done * 10L / size() != (done - 1) * 10L / size()) fmt::print(stderr, "{} of {} runs\n", done, size());
}

std::string Batch::rowOf(int firstRun) const {
    List<int> needs;
    int budget = 0, withinBudget = 0, best = -1;
    for (int index = firstRun; index < firstRun + runsEach_; ++index) {
        const BotRun& run = runs_[index];
        budget = std::max(budget, run.budget);
        if (run.outcome != BotRun::Outcome::Won) continue;
        needs.add(run.needed);
        withinBudget += run.needed <= run.budget;
        if (best < 0 || run.needed < runs_[best].needed) best = index;
    }
    needs.sort();
    const auto needFor = [&](int share) {
        const int rank = (runsEach_ * share + 99) / 100 - 1;
        return needs.hasIndex(rank) ? toText(needs[rank]) : "-";
    };

    std::string row = fmt::format("{:>5}{:>6}{:>8}{:>7}{:>5}% |", levelOf(firstRun), runsEach_, needFor(50), budget,
                                  withinBudget * 100 / runsEach_);
    for (int share : shares) row += fmt::format("{:>5}", needFor(share));
    row += fmt::format(" |{:>11}", runsEach_ - needs.size());
    return best < 0 ? row : row + fmt::format("{:>7}{:>7}", runs_[best].needed, seedOf(best));
}

void Batch::printTable() const {
    std::string columns;
    for (int share : shares) columns += fmt::format("{:>4}%", share);
    fmt::print(
        "{:>33} steps with which this share is won\nlevel  runs  median  steps   won |{} | unfinished   best   seed\n",
        "|", columns);
    for (int index = 0; index < size(); index += runsEach_) fmt::print("{}\n", rowOf(index));
}

void Batch::saveResults(const std::filesystem::path& folder, int discard) const {
    for (int first = 0; first < size(); first += runsEach_) {
        List<AIGatherInfo> wins;
        for (int n = 0; n < runsEach_; ++n) {
            const BotRun& run = runs_[first + n];
            if (run.outcome == BotRun::Outcome::Won && run.gathered.levelID != 0)
                wins.add({run.gathered.levelID, n + 1, run.gathered.data});
        }
        AIResults::saveFile(folder, wins, discard);
    }
}

std::string Batch::everyRun() const {
    constexpr std::array outcomes = {"failed", "unfinished", "won"};
    std::string text = "set\tlevel\tseed\toutcome\tneeded\tsteps\n";
    for (int index = 0; index < size(); ++index) {
        const BotRun& run = runs_[index];
        text += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\n", plan_.set, levelOf(index), seedOf(index),
                            outcomes[static_cast<int>(run.outcome)], run.needed, run.budget);
    }
    return text;
}

void autoplay(const DriverOptions& options, const Arguments& words) {
    const int discard = parseInt(words.option("--discard", "0"));
    const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    Batch batch(options, words);
    const int failures = batch.play(positiveOption(words, "--jobs", cores));

    batch.printTable();
    batch.saveResults(options.dataDir.empty() ? dataFolder::defaultPath() : options.dataDir, discard);
    if (const std::string file = words.option("--list", ""); !file.empty())
        files::write(std::filesystem::absolute(file), batch.everyRun());
    if (failures > 0) fail("{} runs failed", failures);
}

const DriverMode mode(
    "autoplay --levels A-B,C --runs N [--jobs N] [--set bar|jigsaw] [--drag] [--max-moves N] [--discard N] [--list "
    "FILE]",
    "lets a bot play with unlimited steps and tables the steps it needed; see docs/CONTENT.md", autoplay);

}  // namespace
