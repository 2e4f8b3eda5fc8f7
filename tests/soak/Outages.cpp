/*
 * Plays a journey over and over against a server that fails at every Nth request, varying the way
 * of failing and the request at which it begins. A survey with a sound server comes first; then
 * each job turns its index into a mishap and a phase and plays one trip with them. The mode fails
 * at the end if any trip did.
 */
#include <algorithm>

#include "drive/Command.h"
#include "drive/Jobs.h"
#include "drive/bot/Batch.h"
#include "soak/Trip.h"

namespace {

constexpr int mishapKinds = static_cast<int>(Mishap::Killed);
// Indexed by the value of `Mishap`, so the order must follow the enum's, with one name for each
// kind below `Killed`.
constexpr const char* mishapNames[] = {"stopped", "silent", "slow", "500", "rubbish", "wrong types"};
/// So many trips of each kind meet every request of the journey once with it.
constexpr int defaultStride = 16;

void outages(const DriverOptions& options, const Arguments& arguments) {
    const std::string& journey = arguments.word(0);
    Trip trip(options, journey, arguments.indexOf("--lenient") >= 0);
    // Ends the mode if the journey fails even with a sound server, and counts the requests that
    // the last line prints.
    trip.survey();
    // One way of failing only, for a failure.
    const std::string only = arguments.option("--mishap", "");
    // An unknown name gives the index past the last, which equals `mishapKinds`.
    const auto named = std::find(std::begin(mishapNames), std::end(mishapNames), only) - std::begin(mishapNames);
    if (!only.empty() && named == mishapKinds) fail("\"{}\" is none of the ways in which a server fails", only);
    const int kinds = only.empty() ? mishapKinds : 1;
    const int stride = positiveOption(arguments, "--stride", defaultStride), trips = stride * kinds;
    const int count = std::min(trips, positiveOption(arguments, "--sample", trips));
    const int failures = runJobs(count, jobsOption(arguments), [&](int index) {
        // Spreads a sample evenly over all trips: with 96 trips and a sample of 10, index 1
        // chooses trip 9, which is kind 3 ("500") from phase 1.
        const int chosen = index * trips / count;
        const int kind = only.empty() ? chosen % mishapKinds : static_cast<int>(named);
        const Outages outages{static_cast<Mishap>(kind), stride, chosen / kinds};
        try {
            trip.undergo(outages);
        } catch (const Error& failure) {
            fail("with the server {} at every {}th request from request {}: {}", mishapNames[kind], stride,
                 outages.phase, failure.what());
        }
    });
    if (failures > 0) fail("{} of {} trips through {} failed", failures, count, journey);
    fmt::print("{} of {} trips met a mishap at every {}th of the {} requests of {}, and the game went on\n", count,
               trips, stride, trip.requestCount(), journey);
}

const DriverMode mode("outages SCRIPT [--stride N] [--sample N] [--jobs N] [--lenient] [--mishap NAME]",
                      "plays the script with the server failing every Nth request (16), in each way in which a "
                      "server can fail, and so N times for each way; --sample plays only so many of them; --lenient "
                      "passes over the lines that a faulty server keeps from being done",
                      outages);

}  // namespace
