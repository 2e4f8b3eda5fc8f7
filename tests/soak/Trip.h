#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "drive/Driver.h"
#include "engine/base/List.h"

/// What befalls a request of a journey. A stopped or silent server stays so for a while; slow, 500, rubbish and wrong
/// types spoil the answer to a request that the server has acted on; a kill ends the game. Late answers come up to
/// 3 s after the server has acted, in any order, and some never: the connection is closed instead.
enum class Mishap { Stopped, Silent, Slow, Status500, Rubbish, WrongTypes, Killed, None, Late };

/// A server's outages over a whole journey: from every `stride`-th request on, the first at request `phase`; only in
/// the first `runs` runs, if that is not negative. `seed` draws the lateness of late answers.
struct Outages {
    Mishap mishap = Mishap::None;
    int stride = 1, phase = 0;
    int runs = -1;
    std::uint64_t seed = 0;
};

/// The disk of the save fills in one run, at one of its claims, and has room again only once the run has ended.
struct FullDisk {
    /// Before the claim is asked for (as the request before it reaches the server), once the server has acted on it
    /// and before the game has its answer, or once the game has saved what the answer gave (as the next request
    /// reaches the server).
    enum class Moment { BeforeRequest, BeforeSave, AfterSave };
    int run = 0, claim = 0;
    Moment moment = Moment::BeforeRequest;

    std::string text() const;
};

/// The kill of one run of a journey.
struct Kill {
    /// It strikes at the run's `claim`-th claim, or failing that at its `request`-th request, counted from the run's
    /// launch; or, when `frame` is not negative, at that frame of the run.
    int claim = -1, request = -1;
    long frame = -1;
    /// Or once the server has delivered paid orders in the run, before the game has their answer.
    bool atDelivery = false;
    /// At a request, the kill strikes before the server sees it (0), once the server has acted on it and before its
    /// answer (1), or this many microseconds less two after its answer is sent. At a frame, this many microseconds into
    /// it; with `whenSaving`, into the first frame from then on whose commit holds progress.
    int delay = 0;
    bool whenSaving = false;

    std::string text() const;
};

/// What befalls a first reinstall of each player at the end of a trip, as it takes the server's copy and what the
/// account was granted in: a kill, or a disk that has only so many bytes left for its save from the frame that takes
/// the copy to the end of its run, after which it is launched once more with room. The reinstall whose books are
/// checked comes after it.
struct FirstReinstall {
    std::optional<Kill> kill;
    long diskRoom = -1;

    std::string text() const;
};

/// A journey script (see `orchard-drive journey`) played run by run, each run a process of its own, against a stand-in
/// server that keeps the ledgers' books, behind a front that brings about the mishaps. A trip is lenient: it passes
/// over the lines that a mishap keeps from being done, and fails only on a logged error, a screen without a way out,
/// a save that lost what it had saved, or a book that the game and the server keep apart. At the end the player comes
/// back to a sound server, buys a pack and asks for what was lost; then the books must balance.
class Trip {
public:
    Trip(DriverOptions options, std::string script, bool lenient);

    /// Plays it soundly and strictly, and counts its requests, claims and frames. Call it before any trial, and
    /// before making any `Driver`.
    void survey();
    int runCount() const { return std::ssize(runs_); }
    int requestCount() const;
    int claimCount() const;
    /// As the survey found them.
    int requestsOf(int run) const { return runs_[run].requests; }
    int claimsOf(int run) const { return runs_[run].claims; }
    long framesOf(int run) const { return runs_[run].frames; }

    /// Each in a process of its own, and each fails, saying why, if the game did not go on or a book does not balance.
    void undergo(const Outages& outages) const;
    /// `kills` has one for each run; a run without a kill has a default one. With `reinstall` the player comes back
    /// on a fresh folder of the same device, which must end with all that the server has paid, after `first` if any.
    void undergo(const List<Kill>& kills, bool reinstall = false,
                 const std::optional<FirstReinstall>& first = std::nullopt) const;
    void undergo(const FullDisk& disk) const;

private:
    struct Run {
        int first = 0, end = 0, player = 0;
        /// Whether the player has played before, and whether hours have passed since the run before.
        bool returning = false, restarted = false;
        int requests = 0, claims = 0;
        long frames = 0;
        /// Which of its requests were its first claims. Runs are shared between processes, so this is no list.
        static constexpr int claimsKnown = 256;
        std::array<int, claimsKnown> claimRequests{};
    };

    struct Front;
    static int fillingRequest(const Run& run, const FullDisk& disk);
    /// Gives the runs as they were played.
    List<Run> travel(const Outages& outages, bool lenient, const List<Kill>& kills,
                     const std::optional<FullDisk>& disk = std::nullopt, bool reinstall = false,
                     const std::optional<FirstReinstall>& first = std::nullopt) const;

    DriverOptions options_;
    std::string script_;
    bool lenient_;
    List<std::string> lines_, players_{""};
    List<Run> runs_;
};
