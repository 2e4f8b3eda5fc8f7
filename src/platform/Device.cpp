#include "platform/Device.h"

#include <sys/utsname.h>

#include "engine/assets/Files.h"
#include "engine/base/Crypto.h"
#include "engine/base/Text.h"
#include "engine/storage/DataFolder.h"
#include "net/Settings.h"

namespace device {
namespace {

constexpr int idBytes = 16;

utsname describeSystem() {
    utsname system{};
    uname(&system);
    return system;
}

}  // namespace

std::string uniqueId() {
    if (!Settings::deviceId.empty()) return Settings::deviceId;
    const auto file = dataFolder::path() / "device-id";
    std::string id = std::filesystem::exists(file) ? trim(files::read(file)) : "";
    if (id.empty()) files::write(file, id = crypto::randomHex(idBytes));
    return id;
}

std::string model() {
    return describeSystem().machine;
}

std::string operatingSystem() {
    const utsname system = describeSystem();
    return fmt::format("{} {}", system.sysname, system.release);
}

}  // namespace device
