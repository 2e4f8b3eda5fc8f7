/*
 * Identifies the device and its system. The id comes from the settings, else from its file, else
 * from fresh random bytes that are then written to that file, so the later calls and `isKept` find
 * it there.
 */
#include "platform/Device.h"

#include <sys/utsname.h>

#include <map>

#include "engine/assets/Files.h"
#include "engine/base/Crypto.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "net/Settings.h"

namespace device {
namespace {

constexpr int idBytes = 16;
const dataFolder::File deviceIdFile("device-id");

/// By file: the id made while it could not be stored, which serves for the rest of the game.
std::map<std::filesystem::path, std::string> unstoredIds;
const statics::Reset forgetIds(statics::Order::Engine, [] { unstoredIds.clear(); });

utsname describeSystem() {
    utsname system{};
    uname(&system);
    return system;
}

std::string storedId() {
    const auto file = deviceIdFile.path();
    // A missing file and a blank one both give an empty text, which the callers take as no id.
    return std::filesystem::exists(file) ? trim(files::read(file)) : "";
}

}  // namespace

std::string uniqueId() {
    if (!Settings::deviceId.empty()) return Settings::deviceId;
    if (std::string id = storedId(); !id.empty()) return id;

    const auto file = deviceIdFile.path();
    // An id left by an earlier failed write is reused. `made` is true only when the entry is new,
    // so the warning and the notice come once and not at every retry.
    const auto [unstored, made] = unstoredIds.try_emplace(file, crypto::randomHex(idBytes));
    // A copy, because the erase below destroys the map's entry.
    const std::string id = unstored->second;
    try {
        files::write(file, id);
        unstoredIds.erase(unstored);
    } catch (const std::exception& failure) {
        if (made) {
            logs::warn("{}", failure.what());
            prefs::addNotice(prefs::fullDiskNotice);
        }
    }
    return id;
}

bool isKept() {
    return !Settings::deviceId.empty() || !storedId().empty();
}

std::string model() {
    return describeSystem().machine;
}

std::string operatingSystem() {
    const utsname system = describeSystem();
    return fmt::format("{} {}", system.sysname, system.release);
}

}  // namespace device
