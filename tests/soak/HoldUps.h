#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

/// How long the machine keeps this process from running or from writing, as a soak that measures answers in wall time
/// must know on a loaded machine: one thread asks to sleep a few milliseconds at a time and adds up how much later than
/// that it wakes, and another writes a byte to a file beside the server's database and waits for it to reach the disk,
/// as the database's checkpoints do, and adds up how much longer than usual that takes. Both are short of the truth
/// rather than over it: a thread that wakes from a sleep is run before busy ones, so a process starved of the processor
/// loses more time than its sleeper sees.
class HoldUps {
public:
    using Clock = std::chrono::steady_clock;

    explicit HoldUps(const std::filesystem::path& folder)
        : probe_(openProbe(folder / "hold-ups")),
          sleeper_([this] { watchSleeps(); }),
          writer_([this] { watchWrites(); }) {}
    ~HoldUps() {
        stopping_ = true;
        sleeper_.join();
        writer_.join();
        ::close(probe_);
    }
    HoldUps(const HoldUps&) = delete;
    HoldUps& operator=(const HoldUps&) = delete;

    struct Mark {
        long long sleeps = 0, writes = 0;
        Clock::time_point at;
    };
    Mark mark() const { return {sleeps_.total.load(), writes_.total.load(), Clock::now()}; }
    /// In milliseconds, how long the machine held the process up since `mark`: the longer of the two, as a loaded
    /// machine often holds up both at once, and never more than the time that passed.
    double since(const Mark& mark) const {
        const long long held = std::max(sleeps_.total.load() - mark.sleeps, writes_.total.load() - mark.writes);
        return std::min(static_cast<double>(held) / 1e6,
                        std::chrono::duration<double, std::milli>(Clock::now() - mark.at).count());
    }
    /// The longest single hold-up of each kind, in milliseconds.
    double longestSleep() const { return static_cast<double>(sleeps_.longest.load()) / 1e6; }
    double longestWrite() const { return static_cast<double>(writes_.longest.load()) / 1e6; }

private:
    /// Lateness below this is the ordinary cost of waking or of writing, not a hold-up.
    static constexpr auto ordinary = std::chrono::milliseconds(2);

    static int openProbe(const std::filesystem::path& file) {
        const int probe = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (probe < 0) throw std::runtime_error(file.string() + ": cannot be written");
        return probe;
    }

    struct Tally {
        void add(Clock::duration late) {
            if (late <= ordinary) return;
            const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(late - ordinary).count();
            total += nanoseconds;
            for (auto most = longest.load(); nanoseconds > most;)
                if (longest.compare_exchange_weak(most, nanoseconds)) break;
        }
        std::atomic<long long> total = 0, longest = 0;
    };

    void watchSleeps() {
        constexpr auto nap = std::chrono::milliseconds(5);
        while (!stopping_) {
            const auto before = Clock::now();
            std::this_thread::sleep_for(nap);
            sleeps_.add(Clock::now() - before - nap);
        }
    }

    /// A write that fails ends the watch: no hold-up is counted from then on, which is only stricter.
    void watchWrites() {
        constexpr auto pause = std::chrono::milliseconds(50);
        while (!stopping_) {
            std::this_thread::sleep_for(pause);
            const auto before = Clock::now();
            if (::pwrite(probe_, "x", 1, 0) != 1 || ::fdatasync(probe_) != 0) return;
            writes_.add(Clock::now() - before);
        }
    }

    const int probe_;
    std::atomic<bool> stopping_ = false;
    Tally sleeps_, writes_;
    std::thread sleeper_, writer_;
};
