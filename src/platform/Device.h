#pragma once

#include <string>

namespace device {

/// Random, made once for each data folder, and kept outside the preferences. `Settings::deviceId` overrides it.
/// While it cannot be written, it serves for the rest of the run and each call tries to write it again.
std::string uniqueId();
/// Whether `uniqueId` is on disk, and so the same at the next launch: no account may be made for it before.
bool isKept();
std::string model();
std::string operatingSystem();

}  // namespace device
