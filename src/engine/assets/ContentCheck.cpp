/*
 * Keeps a registry of named checks and runs them all into one report. A fault may be reported
 * directly, thrown, or logged as an error during the run; each ends in the same list, which drops
 * repeats.
 */
#include "engine/assets/ContentCheck.h"

#include <algorithm>
#include <map>

#include "engine/base/Log.h"

namespace {

// Built by the first check that registers, whatever the order of statics, and destroyed after
// static checks, whose destructors still erase from it. Checks may share a name, since each erases
// by its own iterator.
std::multimap<std::string, ContentCheck::Run>& checks() {
    static std::multimap<std::string, ContentCheck::Run> all;
    return all;
}

}  // namespace

void ContentReport::fault(const std::filesystem::path& file, int line, std::string_view message) {
    fault(line > 0 ? fmt::format("{}:{}: {}", file.string(), line, message)
                   : fmt::format("{}: {}", file.string(), message));
}

void ContentReport::fault(std::string located) {
    if (std::find(faults_.begin(), faults_.end(), located) == faults_.end()) faults_.push_back(std::move(located));
}

bool ContentReport::attempt(const std::filesystem::path& file, int line, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& failure) {
        fault(file, line, failure.what());
        return false;
    }
}

ContentCheck::ContentCheck(std::string name, Run run)
    : registered_(checks().emplace(std::move(name), std::move(run))) {}

ContentCheck::~ContentCheck() {
    checks().erase(registered_);
}

void ContentCheck::runAll(ContentReport& report) {
    const int listener = logs::addListener([&](logs::Level level, std::string_view message) {
        if (level == logs::Level::Error) report.fault(std::string(message));
    });
    // The check's name stands where a file would. Exceptions stop at attempt, so the remaining
    // checks still run and the listener is removed.
    for (const auto& check : checks()) report.attempt(check.first, 0, [&] { check.second(report); });
    logs::removeListener(listener);
}
