#pragma once

#include <string>

namespace device {

/// Random, made once for each data folder, and kept outside the preferences. `Settings::deviceId` overrides it.
std::string uniqueId();
std::string model();
std::string operatingSystem();

}  // namespace device
