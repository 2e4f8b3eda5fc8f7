/*
 * Surveys a journey once, then plays it in several parallel trips whose first runs get late or
 * lost answers, each trip with a seed of its own. A trip that comes to harm is reported with that
 * seed, and any harm fails the whole mode.
 */
#include "drive/Command.h"
#include "drive/Jobs.h"
#include "drive/bot/Batch.h"
#include "engine/base/Text.h"
#include "soak/Trip.h"

namespace {

/// The runs of a trip whose answers come late, or never; the runs after them, and the return, are sound.
constexpr int lateRuns = 3;

void lateAnswers(const DriverOptions& options, const Arguments& arguments) {
    const std::string& journey = arguments.word(0);
    Trip trip(options, journey, true);
    trip.survey();
    const int trips = positiveOption(arguments, "--trips", 7);
    const int failures = runJobs(trips, jobsOption(arguments), [&](int index) {
        // The seed follows the index: from a driver seed of 10, trip 3 gets 13. Starting from seed
        // 13 with one trip gives the same outages again, as index 0 adds nothing.
        const Outages outages{.mishap = Mishap::Late, .runs = lateRuns, .seed = options.seed + index};
        try {
            trip.undergo(outages);
        } catch (const Error& failure) {
            fail("trip {} (seed {}): {}", index, outages.seed, failure.what());
        }
    });
    if (failures > 0)
        fail("{} of {} trips with late and lost answers through {} came to harm", failures, trips, journey);
    fmt::print("{} trips through {} whose answers came up to 3 s late, or never, in its first {} runs lost nothing\n",
               trips, journey, lateRuns);
}

const DriverMode mode("late-answers SCRIPT [--trips N] [--jobs N]",
                      "plays the script with every answer of its first three runs 0 to 3 s late, answered at once "
                      "and in any order, and three in ten lost after the server has acted; then soundly; nothing that "
                      "the server paid for may be lost or given twice",
                      lateAnswers);

}  // namespace
