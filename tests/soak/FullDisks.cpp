#include "drive/Command.h"
#include "drive/Jobs.h"
#include "drive/bot/Batch.h"
#include "soak/Trip.h"

namespace {

constexpr FullDisk::Moment moments[] = {FullDisk::Moment::BeforeRequest, FullDisk::Moment::BeforeSave,
                                        FullDisk::Moment::AfterSave};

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
}

const DriverMode mode("full-disk SCRIPT [--sample N] [--jobs N]",
                      "plays the script once for each claim of each run and each moment (before the claim is sent, "
                      "between its answer and the save, after the save) with the disk of the save filling then and "
                      "freed once the run has ended; nothing that the server paid for may be lost or given twice",
                      fullDisks);

}  // namespace
