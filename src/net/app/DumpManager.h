#pragma once

#include <string>

#include "engine/base/List.h"
#include "engine/base/Log.h"

/// Copies the log into the data folder: plain lines to "log.txt", errors as a JSON-like report to "errors.txt".
namespace DumpManager {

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
