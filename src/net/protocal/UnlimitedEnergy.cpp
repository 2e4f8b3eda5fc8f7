#include "net/protocal/UnlimitedEnergy.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "core/DataLoader.h"
#include "core/player/PlayerUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/http/Json.h"
#include "net/protocal/Protocal.h"
#include "platform/DataBaseLoad.h"

namespace Protocal {
namespace {

/// The claim whose goods are being granted, "" for none, and how many requests its grant has sent so far.
std::string grantingClaim;
int requestsOfClaim = 0;

/// The server takes names of this many bytes at most: a longer one would lose the minutes.
constexpr std::size_t longestName = 64;

/// The name of this request of the claim being granted: the claim's own for its first period, and numbered after it
/// for any other in the same goods, so that each is added once.
std::string nameOfThisRequest() {
    if (grantingClaim.empty()) return "";
    const int request = ++requestsOfClaim;
    std::string name = request == 1 ? grantingClaim : fmt::format("{}/{}", grantingClaim, request);
    return name.size() <= longestName ? name : "";
}

/// The account's end as the last profile answer named it, while it still ran then.
std::optional<DateTime> accountEnd;

void lengthenTo(DateTime named) {
    DateTime& end = DataLoader::player.InfiniteHeartTime;
    // The server adds overlapping grants up, but their replies may come in any order.
    if (named <= end) return;
    end = named;
    PlayerUtils::playerSave(DataLoader::player);
}

}  // namespace

// Not a claim of its own but the tail of one already granted, so it is sent even while the disk is full: held back,
// the minutes would be gone. The server keeps the end it answered and lengthens from it, so an answer that could not
// be saved is named again by the next. A game of an earlier version sends no name, and each request adds.
void GetJiInfiniteTime(int time, DateTime InfiniteTime) {
    http::Form form = {{"Token", token()}, {"time", time}, {"date", toText(InfiniteTime.unixMilliseconds())}};
    if (const std::string name = nameOfThisRequest(); !name.empty()) form.add("claim", name);
    request(URL_GETINFINITETIMEBYWORLD, form, [](const Json& kv) {
        if (GetErrorCode(kv) != eErrorCode::eSuccess) return;
        const auto named = DataBaseLoad::getTime(GetString("Time", kv));
        if (!named) return logs::warn("the end of the unlimited energy \"{}\" cannot be read", GetString("Time", kv));
        lengthenTo(*named);
    });
}

GrantsOfClaim::GrantsOfClaim(std::string name)
    : outerName_(std::exchange(grantingClaim, std::move(name))), outerRequests_(std::exchange(requestsOfClaim, 0)) {}

GrantsOfClaim::~GrantsOfClaim() {
    grantingClaim = std::move(outerName_);
    requestsOfClaim = outerRequests_;
}

void noteAccountUnlimitedEnergy(const Json& kv) {
    accountEnd.reset();
    const std::string end = GetString("Infinite", kv);
    if (end.empty()) return;
    accountEnd = DataBaseLoad::getTime(end);
    if (!accountEnd) logs::warn("the profile's \"Infinite\" \"{}\" is no end of unlimited energy", end);
}

void takeAccountUnlimitedEnergy() {
    if (const auto end = std::exchange(accountEnd, std::nullopt)) lengthenTo(*end);
}

}  // namespace Protocal

namespace {

const statics::Reset resetUnlimitedEnergy(statics::Order::Features,
                                          statics::restore(Protocal::grantingClaim, Protocal::requestsOfClaim,
                                                           Protocal::accountEnd));

}  // namespace
