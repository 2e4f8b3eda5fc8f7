#pragma once

#include <string>
#include <string_view>

#include "engine/base/List.h"

/// What analytics, install attribution and crash reports come to: lines in "reports.txt" in the data folder.
/// Nothing leaves the machine.
namespace reports {

constexpr const char* fileName = "reports.txt";

/// The time, the service and the fields, apart by tabs. A full file is set aside, in place of the one before.
void write(std::string_view service, const List<std::string>& fields);
/// From here on an exception that ends the program leaves a line.
void watchForCrashes();

}  // namespace reports
