#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>

namespace logs {
namespace {

struct State {
    std::recursive_mutex mutex;
    spdlog::logger console{"orchard", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::map<int, Listener> listeners;
    int lastListener = 0;
    Level printed = Level::Warning;
    std::atomic<int> errors = 0;

    State() { console.set_pattern("%^%l%$: %v"); }
};

// Never destroyed, so that destructors of other statics can still log.
State& state() {
    static auto* instance = new State;
    return *instance;
}

bool isControl(std::string_view text, std::size_t at) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c == 0xc2 && at + 1 < text.size()) {
        const auto next = static_cast<unsigned char>(text[at + 1]);
        return next >= 0x80 && next <= 0x9f;
    }
    return (c < 0x20 && c != '\t') || c == 0x7f;
}

/// What is logged often quotes text from outside, such as a server's, whose control characters a terminal would obey
/// (a window title, a cleared screen, a line written over, a line of its own that passes for another entry): they are
/// written as escapes, so that one entry is always one line. Only tabs are kept.
std::string_view printable(std::string_view message, std::string& escaped) {
    std::size_t at = 0;
    while (at < message.size() && !isControl(message, at)) ++at;
    if (at == message.size()) return message;
    escaped.assign(message.substr(0, at));
    for (; at < message.size(); ++at) {
        if (!isControl(message, at)) {
            escaped += message[at];
        } else if (message[at] == '\xc2') {
            escaped += fmt::format("\\u{:04x}", static_cast<unsigned char>(message[++at]));
        } else {
            escaped += fmt::format("\\x{:02x}", static_cast<unsigned char>(message[at]));
        }
    }
    return escaped;
}

/// A quoted text from outside may be of any length; an entry keeps its head, which says what happened, and is cut
/// after this many bytes (at the start of a character) with "…".
constexpr std::size_t mostBytes = 4000;

std::string_view bounded(std::string_view message, std::string& cut) {
    if (message.size() <= mostBytes) return message;
    std::size_t end = mostBytes;
    while (end > 0 && (static_cast<unsigned char>(message[end]) & 0xc0) == 0x80) --end;
    cut.assign(message.substr(0, end));
    cut += "…";
    return cut;
}

}  // namespace

void write(Level level, std::string_view given) {
    std::string cut, escaped;
    const std::string_view message = printable(bounded(given, cut), escaped);
    constexpr spdlog::level::level_enum consoleLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                           spdlog::level::err};
    State& log = state();
    std::scoped_lock lock(log.mutex);
    if (level == Level::Error) ++log.errors;
    if (level >= log.printed) log.console.log(consoleLevels[static_cast<int>(level)], message);
    const auto listeners = log.listeners;
    for (const auto& [id, listener] : listeners) listener(level, message);
}

void setPrintedLevel(Level level) {
    std::scoped_lock lock(state().mutex);
    state().printed = level;
}

int errorCount() {
    return state().errors;
}

int addListener(Listener listener) {
    std::scoped_lock lock(state().mutex);
    state().listeners[++state().lastListener] = std::move(listener);
    return state().lastListener;
}

void removeListener(int id) {
    std::scoped_lock lock(state().mutex);
    state().listeners.erase(id);
}

}  // namespace logs
