/*
 * Keeps a random name for each open claim in the prefs, so that it outlives the run. `claimName`
 * opens a claim or finds its name again, `closeClaim` and `forgetClaim` delete it, and the other
 * lookups go by text, by name or by age. A sender takes the name before it sends and closes the
 * claim once the answer has settled it.
 */
#include "net/protocal/ClaimNames.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "core/DataLoader.h"
#include "engine/http/Json.h"
#include "engine/storage/PrefKeys.h"
#include "engine/storage/Prefs.h"
#include "net/protocal/Profile.h"
#include "net/protocal/Protocal.h"
#include "net/protocal/TakenClaims.h"

namespace Protocal {
namespace {

// The dot keeps the two other kinds of key out of a scan by this prefix: neither "OpenClaimOrder."
// nor "OpenClaimsNamed" starts with it.
constexpr std::string_view openPrefix = "OpenClaim.";
/// Beside each open claim, the count of claims named before it: the larger, the newer. A claim named before the count
/// was kept has none, and counts as the oldest.
constexpr std::string_view orderPrefix = "OpenClaimOrder.";
constexpr std::string_view namedKey = "OpenClaimsNamed";

std::string keyOf(const std::string& what) {
    return std::string(openPrefix) + what;
}

std::string orderKeyOf(const std::string& what) {
    return std::string(orderPrefix) + what;
}

}  // namespace

std::string claimName(const std::string& what) {
    const std::string key = keyOf(what);
    std::string name = prefs::getString(key);
    if (!name.empty()) return name;
    name = newClaimName();
    prefs::setString(key, name);
    // The count only grows, so a closed claim's number does not come back: after claims 1, 2 and
    // 3, with 2 closed, the next gets 4.
    const int order = prefs::getInt(namedKey) + 1;
    prefs::setInt(namedKey, order);
    prefs::setInt(orderKeyOf(what), order);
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
    // Read before the keys go. A claim that is not open yields no name, so closing it twice
    // carries nothing the second time.
    const std::string name = prefs::getString(keyOf(what));
    forgetClaim(what);
    if (name.empty()) return;
    carryClaim(name);
    // Goods that the record does not hold, such as boosters, reach the server as the name alone.
    if (wasClaimPaid(name)) UploadPlayerData(DataLoader::player);
}

void forgetClaim(const std::string& what) {
    prefs::remove(keyOf(what));
    prefs::remove(orderKeyOf(what));
}

std::optional<std::string> openClaimNamed(const std::string& name) {
    for (const std::string& key : prefs::keysStartingWith(openPrefix))
        if (prefs::getString(key) == name) return key.substr(openPrefix.size());
    return std::nullopt;
}

List<std::string> openClaimsStartingWith(std::string_view prefix) {
    List<std::string> texts;
    for (const std::string& key : prefs::keysStartingWith(std::string(openPrefix) + std::string(prefix)))
        texts.add(key.substr(openPrefix.size()));
    return texts;
}

List<std::string> openClaimNames(int most) {
    std::vector<std::pair<int, std::string>> open;
    for (const std::string& key : prefs::keysStartingWith(openPrefix))
        if (std::string name = prefs::getString(key); !name.empty())
            open.emplace_back(prefs::getInt(orderKeyOf(key.substr(openPrefix.size()))), std::move(name));
    // Clamped to the claims at hand: with five open, 3 gives three, 9 gives five and -1 gives
    // none. Only the part before `newest` is then put in order.
    const auto newest = open.begin() + std::min<std::ptrdiff_t>(std::max(most, 0), std::ssize(open));
    std::partial_sort(open.begin(), newest, open.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    List<std::string> names;
    for (auto at = open.begin(); at != newest; ++at) names.add(at->second);
    return names;
}

bool settlesClaim(const Json& kv) {
    const eErrorCode code = GetErrorCode(kv);
    return kv.isObject() && code != eErrorCode::ERR_USER_NOT_ONLINE && code != eErrorCode::eUnknown;
}

int firstOpenClaim(int count, const std::function<std::string(int)>& what) {
    // Counting starts at 1, which leaves 0 free to mean none.
    for (int n = 1; n <= count; ++n)
        if (isClaimOpen(what(n))) return n;
    return 0;
}

}  // namespace Protocal
