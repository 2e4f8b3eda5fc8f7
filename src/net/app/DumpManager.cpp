/*
 * Collects log messages in memory and appends them to two files. Once `Initialize` has set the
 * paths and added a listener, `HandleLog` formats each message and adds it to the plain log or,
 * through `addError`, to the error report; `Tick` writes out what has gathered, and `Terminate`
 * calls it a last time. `mutex` guards the buffers, the error count and the recent lines, since
 * messages may come from any thread.
 */
#include "net/app/DumpManager.h"

#include <fstream>
#include <mutex>

#include "engine/base/Crypto.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/http/Http.h"
#include "engine/storage/DataFolder.h"
#include "engine/time/DateTime.h"
#include "platform/Device.h"

namespace fs = std::filesystem;

namespace DumpManager {
namespace {

constexpr int mostErrorsInReport = 101;
constexpr int mostRecentLines = 21;
constexpr std::uintmax_t largestLog = 1 << 20;
const dataFolder::File plainLogFile("log.txt"), errorReportFile("errors.txt");

struct File {
    /// There is nowhere to report a log that cannot be written, so its lines are then dropped.
    void flush() {
        if (!pending.empty()) std::ofstream(path, std::ios::app) << pending;
        pending.clear();
    }
    void discard() {
        // With an `error_code`, `remove` reports a failure there instead of throwing.
        std::error_code ignored;
        fs::remove(path, ignored);
        pending.clear();
    }

    fs::path path;
    std::string pending;
};

std::mutex mutex;
std::optional<int> listener;
File plainLog, errorReport;
std::string reportHeader;
int errorCount = 0;
List<std::string> recent;

// The next game writes to a data folder of its own and listens again when it starts.
const statics::Reset resetDumps(statics::Order::Features, [] {
    if (listener) logs::removeListener(*listener);
    listener.reset();
    g_DelLogHander = nullptr;
    const std::lock_guard lock(mutex);
    plainLog = {};
    errorReport = {};
    reportHeader.clear();
    errorCount = 0;
    recent.clear();
});

std::string field(int tabs, std::string_view key, std::string_view value, std::string_view end = ",") {
    return fmt::format("{}\"{}\" : \"{}\"{}\n", std::string(tabs, '\t'), key, value, end);
}

std::string InitJsonHeader() {
    return "{\n" + field(1, "game_ver", "1") + field(1, "data_ver", "1") + field(1, "dev_id", device::uniqueId()) +
           field(1, "user_id", "none") + "\t\"platform\" : 2,\n" + field(1, "os_ver", device::operatingSystem()) +
           field(1, "network", http::isReachable() ? "wifi" : "none") + field(1, "dev_model", device::model()) +
           field(1, "misc", "none") + "\t\"data\" : [\n";
}

// Drops one final newline first, so that no empty line follows: "a\nb\n" with "<br>" becomes
// "a<br>b".
std::string withLineBreaks(std::string text, const std::string& lineBreak) {
    if (text.ends_with('\n')) text.pop_back();
    return replace(text, "\n", lineBreak);
}

void Log(const std::string& line) {
    // Makes room before adding, so 21 texts at most are held. An error with a stack trace takes
    // two of these places.
    if (recent.size() == mostRecentLines) recent.removeAt(0);
    recent.add(line);
}

void addError(const std::string& prefix, const std::string& caption, const std::string& stackTrace) {
    // Error 102 finds the count at 101, so the report is deleted, written part and pending part
    // alike, and that error opens a new one.
    if (errorCount == mostErrorsInReport) {
        errorReport.discard();
        errorCount = 0;
    }
    // Each error closes the entry before it, so the newest entry stays open until another follows.
    // A count of 0 puts the header there instead.
    errorReport.pending += errorCount++ == 0 ? reportHeader : "\t\t},\n";

    std::string content = prefix + caption + "<br>";
    Log(caption);
    if (!stackTrace.empty()) {
        const std::string indent(prefix.size(), ' ');
        const std::string stack = withLineBreaks(stackTrace, "<br>" + indent);
        content += indent + stack + "<br>";
        Log(stack);
    }
    // The signature leaves out `prefix`, which holds the time, so the same caption and stack give
    // the same signature whenever they occur. The last field passes an empty `end` to avoid a
    // trailing comma.
    errorReport.pending += "\t\t{\n" + field(3, "signature", crypto::md5Hex(caption + stackTrace)) +
                           field(3, "caption", caption) + field(3, "content", content) +
                           field(3, "time", toText(wallclock::unixSeconds()), "");
}

}  // namespace

void Initialize() {
    if (listener) return;
    plainLog.path = plainLogFile.path();
    errorReport.path = errorReportFile.path();
    // The size is checked only here: a log above 1,048,576 bytes is deleted at the start, but may
    // grow past that during a run.
    if (fs::exists(plainLog.path) && fs::file_size(plainLog.path) > largestLog) plainLog.discard();
    reportHeader = InitJsonHeader();
    listener =
        logs::addListener([](logs::Level type, std::string_view text) { HandleLog(std::string(text), "", type); });
}

void Terminate() {
    if (listener) logs::removeListener(*listener);
    listener.reset();
    Tick();
}

void HandleLog(const std::string& condition, const std::string& stackTrace, logs::Level type) {
    // Called before the lock is taken, so the handler may call `recentLines` or `Tick`; under this
    // non-recursive mutex that would deadlock.
    if (g_DelLogHander) g_DelLogHander(condition, stackTrace, type);
    constexpr const char* typeNames[] = {"Log", "Warning", "Error"};
    // The level's number is the index, so the names must keep the order of `logs::Level`.
    const std::string prefix = fmt::format("{}[{}]: ", wallclock::now().toText(), typeNames[static_cast<int>(type)]);
    // Further lines are indented by the prefix's length, which lines them up under the first
    // line's text.
    const std::string text = withLineBreaks(condition, "\r\n" + std::string(prefix.size(), ' '));
    const std::lock_guard lock(mutex);
    if (type == logs::Level::Error)
        addError(prefix, text, stackTrace);
    else
        plainLog.pending += prefix + text + "\n";
}

void Tick() {
    const std::lock_guard lock(mutex);
    plainLog.flush();
    errorReport.flush();
}

List<std::string> recentLines() {
    const std::lock_guard lock(mutex);
    return recent;
}

}  // namespace DumpManager
