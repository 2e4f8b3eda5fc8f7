#pragma once

#include <functional>
#include <string>

#include "engine/base/List.h"
#include "engine/base/Log.h"

/// Copies the log into the data folder: plain lines to "log.txt", errors as a JSON-like report to "errors.txt".
namespace DumpManager {

using LogHandler = std::function<void(const std::string& condition, const std::string& stackTrace, logs::Level type)>;
/// An extra listener, which hears each message first. Set it before `Initialize`.
inline LogHandler g_DelLogHander;

/// Starts listening.
void Initialize();
/// Writes what is pending and stops listening.
void Terminate();

/// May be called from any thread.
void HandleLog(const std::string& condition, const std::string& stackTrace, logs::Level type);
/// Appends the pending lines to their files.
void Tick();

/// The last 21 texts of errors, for a view on the screen.
List<std::string> recentLines();

}  // namespace DumpManager
