#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace logs {

/// A warning is an ordinary mishap, such as a failed request. An error is a bug or bad content, and fails any test.
enum class Level { Info, Warning, Error };

/// May be called from any thread.
void write(Level level, std::string_view message);

/// Lines below this level are not printed; listeners still get them.
void setPrintedLevel(Level level);
int errorCount();

using Listener = std::function<void(Level, std::string_view)>;
/// Returns the number to give to `removeListener`. A listener is called on the thread that logged.
int addListener(Listener listener);
void removeListener(int id);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs one callback. If it throws, logs an error that names `what` and returns false.
template <class Callback>
bool guarded(std::string_view what, Callback&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& failure) {
        error("{}: {}", what, failure.what());
        return false;
    }
}

}  // namespace logs
