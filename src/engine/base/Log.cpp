/*
 * Makes each message printable, then hands it to the console logger on stderr and to the
 * listeners. One mutex guards the logger, the printed level and the listeners, so messages from
 * several threads come out one by one. The error count is atomic and is read without the lock.
 */
#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>

#include "engine/base/Printable.h"

namespace logs {
namespace {

struct State {
    // Recursive, as listeners run with the lock held and may themselves log, or add and remove
    // listeners, on that thread.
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

}  // namespace

void write(Level level, std::string_view given) {
    const std::string message = printable(given);
    // Indexed by `Level`, so the order must match that enum.
    constexpr spdlog::level::level_enum consoleLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                           spdlog::level::err};
    State& log = state();
    std::scoped_lock lock(log.mutex);
    if (level == Level::Error) ++log.errors;
    if (level >= log.printed) log.console.log(consoleLevels[static_cast<int>(level)], message);
    // Walks a copy, so that a listener may add or remove listeners. One removed during the walk
    // still gets this message.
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
