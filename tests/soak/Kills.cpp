#include "drive/Command.h"
#include "drive/Jobs.h"
#include "drive/bot/Batch.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "soak/Ledger.h"
#include "soak/Trip.h"

namespace {

constexpr const char* defaultJourney = "tests/journeys/ten-days.drive";
/// Of a hundred kills, so many strike at a claim, so many at another request, and the rest at any frame.
constexpr int atClaims = 60, atRequests = 15;
constexpr int longestAfterAnswerMicroseconds = 20'000, longestInFrameMicroseconds = 400;
/// A first reinstall is killed at one of its first requests: among them the profile's answer, whose frame grants what
/// the account was granted, the upload of the record that holds it and any word that it was taken in.
constexpr int firstReinstallRequests = 16;

Kill hire(const Trip& trip, int run, rng::Stream& random) {
    Kill kill;
    const int roll = random.range(0, 100);
    if (roll < atClaims + atRequests) {
        if (roll < atClaims && trip.claimsOf(run) > 0)
            kill.claim = random.range(0, trip.claimsOf(run));
        else
            kill.request = random.range(0, std::max(1, trip.requestsOf(run)));
        // Mostly between the server's grant and the game's receipt of it.
        const int moment = random.range(0, 10);
        kill.delay = moment < 2 ? 0 : moment < 7 ? 1 : 2 + random.range(0, longestAfterAnswerMicroseconds);
        return kill;
    }
    kill.frame = random.range(1, std::max(2L, trip.framesOf(run)));
    kill.delay = random.range(0, longestInFrameMicroseconds);
    kill.whenSaving = random.range(0, 2) == 0;
    return kill;
}

/// Mostly between the server's answer and the game's next request, so anywhere from the grant to its upload.
Kill hireForFirstReinstall(rng::Stream& random) {
    const int moment = random.range(0, 10);
    return {.request = random.range(0, firstReinstallRequests),
            .delay = moment < 2   ? 0
                     : moment < 4 ? 1
                                  : 2 + random.range(0, longestAfterAnswerMicroseconds)};
}

void kills(const DriverOptions& options, const Arguments& arguments) {
    const bool named = arguments.size() > 0 && !arguments.word(0).starts_with("--");
    const std::string journey = named ? arguments.word(0) : defaultJourney;
    const int count = positiveOption(arguments, "--count", 500);
    const bool reinstall = arguments.indexOf("--reinstall") >= 0;
    Trip trip(options, journey, true);
    trip.survey();
    // One kill in each run of a trip.
    const int runs = trip.runCount(), trips = (count + runs - 1) / runs;
    List<List<Kill>> plans;
    List<FirstReinstall> firsts;
    rng::Stream random(options.seed);
    for (int i = 0; i < trips; ++i) {
        List<Kill> plan;
        for (int run = 0; run < runs && i * runs + run < count; ++run) plan.add(hire(trip, run, random));
        plans.add(plan);
        firsts.add({.kill = hireForFirstReinstall(random)});
    }
    // One of them again, for a failure.
    const int only = parseInt(arguments.option("--trip", "-1"));
    const int failures = runJobs(only >= 0 ? 1 : trips, jobsOption(arguments), [&](int index) {
        const int chosen = only >= 0 ? only : index;
        trip.undergo(plans[chosen], reinstall, reinstall ? std::optional(firsts[chosen]) : std::nullopt);
    });
    if (failures > 0) fail("{} of {} trips with kills came to harm", failures, trips);
    fmt::print("{} kills in {} trips through {} did no harm\n", count, trips, journey);
    if (!reinstall) return;
    const List<std::string> left = ledger::booksNotGrantedLate();
    fmt::print(
        "each trip ended on a reinstall, after a first one killed as it took the copy in, whose books matched the "
        "server's{}\n",
        left.empty() ? "" : fmt::format(", but for what is not yet granted late: {}", join(left, ", ")));
}

const DriverMode mode("kills [SCRIPT] [--count N] [--jobs N] [--trip N] [--reinstall]",
                      "kills the game at random moments of a journey (the ten days), once in each of its runs, most "
                      "often between a claim's request and its answer; nothing saved or paid for may be lost or given "
                      "twice; with --reinstall the player comes back on a fresh folder of the same device, killed as "
                      "it takes the account's goods in, and then on another, which must get all that the server paid, "
                      "once",
                      kills);

}  // namespace
