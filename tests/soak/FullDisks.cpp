#include "drive/Command.h"
#include "drive/Jobs.h"
#include "drive/bot/Batch.h"
#include "engine/base/Random.h"
#include "soak/Trip.h"

namespace {

constexpr FullDisk::Moment moments[] = {FullDisk::Moment::BeforeRequest, FullDisk::Moment::BeforeSave,
                                        FullDisk::Moment::AfterSave};
/// A reinstall's disk has at most so much room left as it takes the server's copy: more than the frame that takes it
/// writes, so that some reinstalls have room for it and fill later.
constexpr long mostRoomAtTheCopy = 8 * 1024;

void fullDisks(const DriverOptions& options, const Arguments& arguments) {
    const std::string& journey = arguments.word(0);
    Trip trip(options, journey, true);
    trip.survey();
    List<FullDisk> disks;
    for (int run = 0; run < trip.runCount(); ++run)
        for (int claim = 0; claim < trip.claimsOf(run); ++claim)
            for (const FullDisk::Moment moment : moments) disks.add({run, claim, moment});
    const int all = static_cast<int>(disks.size());
    const int count = std::min(all, positiveOption(arguments, "--sample", all));
    const int failures = runJobs(count, jobsOption(arguments), [&](int index) {
        const FullDisk& disk = disks[index * all / count];
        try {
            trip.undergo(disk);
        } catch (const Error& failure) {
            fail("with {}: {}", disk.text(), failure.what());
        }
    });
    if (failures > 0) fail("{} of {} trips with a full disk through {} came to harm", failures, count, journey);
    fmt::print("{} of {} trips met a disk that filled before, during or after a claim of {}, and lost nothing\n", count,
               all, journey);

    // Then the answer to the last pack of the trip is lost with its game, and the players come back on reinstalls
    // whose disks fill at random sizes as they take the copy in, and that answer with it.
    List<Kill> lastAnswerLost = List<Kill>::filled(trip.runCount());
    lastAnswerLost[trip.runCount() - 1] = {.atDelivery = true, .delay = 1};
    const int sizes = positiveOption(arguments, "--copy-sizes", 21);
    rng::Stream random(options.seed);
    List<FirstReinstall> firsts;
    for (int i = 0; i < sizes; ++i) firsts.add({.diskRoom = random.range(0, static_cast<int>(mostRoomAtTheCopy))});
    const int harmed = runJobs(sizes, jobsOption(arguments), [&](int index) {
        try {
            trip.undergo(lastAnswerLost, true, firsts[index]);
        } catch (const Error& failure) {
            fail("with {}: {}", firsts[index].text(), failure.what());
        }
    });
    if (harmed > 0) fail("{} of {} reinstalls whose disk filled as they took the copy in came to harm", harmed, sizes);
    fmt::print(
        "{} reinstalls met a disk that filled as they took the copy in, were launched again with room, and the "
        "reinstall after them matched the server's books\n",
        sizes);
}

const DriverMode mode("full-disk SCRIPT [--sample N] [--copy-sizes N] [--jobs N]",
                      "plays the script once for each claim of each run and each moment (before the claim is sent, "
                      "between its answer and the save, after the save) with the disk of the save filling then and "
                      "freed once the run has ended; then N times (21) with the delivery of its last pack lost, each "
                      "ending on a reinstall whose disk fills at a random size as it takes the server's copy and that "
                      "answer in, launched again with room, and another reinstall after it; nothing that the server "
                      "paid for may be lost or given twice",
                      fullDisks);

}  // namespace
