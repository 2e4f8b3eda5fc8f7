#include "net/protocal/ClaimNames.h"

#include <fmt/format.h>

#include <random>

#include "engine/http/Json.h"
#include "engine/storage/PrefKeys.h"
#include "engine/storage/Prefs.h"
#include "net/protocal/Protocal.h"
#include "net/protocal/TakenClaims.h"

namespace Protocal {
namespace {

constexpr std::string_view openPrefix = "OpenClaim.";

std::string keyOf(const std::string& what) {
    return std::string(openPrefix) + what;
}

}  // namespace

std::string claimName(const std::string& what) {
    const std::string key = keyOf(what);
    std::string name = prefs::getString(key);
    if (!name.empty()) return name;
    name = newClaimName();
    prefs::setString(key, name);
    return name;
}

std::string newClaimName() {
    std::random_device device;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", device(), device(), device(), device());
}

bool isClaimOpen(const std::string& what) {
    return prefs::has(keyOf(what));
}

void closeClaim(const std::string& what) {
    const std::string name = prefs::getString(keyOf(what));
    prefs::remove(keyOf(what));
    if (!name.empty()) noteTaken(name);
}

void forgetClaim(const std::string& what) {
    prefs::remove(keyOf(what));
}

std::optional<std::string> openClaimNamed(const std::string& name) {
    for (const std::string& key : prefs::keysStartingWith(openPrefix))
        if (prefs::getString(key) == name) return key.substr(openPrefix.size());
    return std::nullopt;
}

List<std::string> openClaimNames(int most) {
    List<std::string> names;
    for (const std::string& key : prefs::keysStartingWith(openPrefix)) {
        if (names.size() >= most) break;
        if (const std::string name = prefs::getString(key); !name.empty()) names.add(name);
    }
    return names;
}

bool settlesClaim(const Json& kv) {
    const eErrorCode code = GetErrorCode(kv);
    return kv.isObject() && code != eErrorCode::ERR_USER_NOT_ONLINE && code != eErrorCode::eUnknown;
}

int firstOpenClaim(int count, const std::function<std::string(int)>& what) {
    for (int n = 1; n <= count; ++n)
        if (isClaimOpen(what(n))) return n;
    return 0;
}

}  // namespace Protocal
