/*
 * Appends one line per report to a text file and keeps a single older file beside it. The
 * terminate handler goes through the same write as other callers, then hands over to the handler
 * it replaced.
 */
#include "platform/analytics/Reports.h"

#include <fstream>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/storage/DataFolder.h"
#include "engine/time/DateTime.h"

namespace reports {
namespace {

constexpr std::streamoff fullSize = 1 << 20;

const dataFolder::File reportsFile(fileName), olderReports("reports.old.txt");

std::terminate_handler usualEnd = nullptr;

/// Whether the last report could not be written, so that a lasting fault is told once.
bool wasFailing = false;
const statics::Reset resetFailing(statics::Order::Engine, statics::restore(wasFailing));

// The program can also end with no exception in flight; nothing is written then, and usualEnd
// still runs.
void reportCrash() {
    try {
        if (const auto cause = std::current_exception()) std::rethrow_exception(cause);
    } catch (const std::exception& failure) {
        write("crash", {failure.what()});
    }
    usualEnd();
}

}  // namespace

void write(std::string_view service, const List<std::string>& fields) {
    const std::filesystem::path path = reportsFile.path();
    std::ofstream file(path, std::ios::app);
    // std::endl flushes, so the state tested below covers the write itself.
    file << fmt::format("{}\t{}\t{}", wallclock::now().toText(), service, join(fields, "\t")) << std::endl;

    std::error_code problem;
    // tellp gives -1 on a failed stream, so a file that could not be opened is not renamed.
    if (file.tellp() > fullSize) rename(path, olderReports.path(), problem);
    const bool isFailing = !file || problem;
    if (!std::exchange(wasFailing, isFailing) && isFailing) logs::warn("{} cannot be written", path.string());
}

void watchForCrashes() {
    // A second call must not store reportCrash as usualEnd, or it would call itself without end.
    if (!usualEnd) usualEnd = std::set_terminate(reportCrash);
}

}  // namespace reports
