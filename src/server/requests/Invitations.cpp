// Invitations through WeChat: the friends a player has brought in, a reward for each, and chests for so many of them.
// An invitee is known to the game only by a key of the server's own, never by a WeChat id.
#include <algorithm>
#include <set>

#include "server/requests/Activities.h"

namespace server {
namespace {

constexpr int invitationType = 18;
constexpr int perFriendReward = 1;
constexpr std::int64_t mostInvitees = 12;
constexpr std::int64_t dayMilliseconds = 86'400'000;

const Tables tables(R"(
    CREATE TABLE IF NOT EXISTS invitees (
        id INTEGER PRIMARY KEY, account INTEGER, icon INTEGER, key TEXT UNIQUE, ready TEXT, claimed INTEGER DEFAULT 0);
)");

enum State { Waiting = 0, Claimable = 1, Claimed = 2 };

bool hasWeixin(const Request& request, std::int64_t account) {
    return request.db.first("SELECT weixin FROM weixin_bindings WHERE account = ?", account).has_value();
}

const Json& rewards(const Request& request) {
    return request.data.at("invitation").at("levels");
}

/// A claim's answer carries its goods, so that it can be granted without the activity's list of them.
Json claimed(const Request& request, const std::string& type, const std::string& id) {
    const Json goods = rewards(request).value(type, Json(""));
    return success({{"Type", type}, {"Id", id}, {"prop_data", goods.is_string() ? goods : Json("")}});
}

void invite(const Request& request, std::int64_t account, std::int64_t icon, std::int64_t inDays, bool claimed) {
    request.db.change("INSERT INTO invitees (account, icon, key, ready, claimed) VALUES (?, ?, ?, ?, ?)", account, icon,
                      randomToken(), dateTimeText(request.now + inDays * dayMilliseconds).substr(0, 10),
                      static_cast<std::int64_t>(claimed));
}

/// A WeChat account finds four friends already invited: two to reward, one rewarded, one who joins tomorrow.
void welcome(const Request& request, std::int64_t account) {
    if (!request.claimOnce("invitees", "")) return;
    for (const Json& invitee : request.data.at("invitation").at("welcome"))
        invite(request, account, invitee.value("icon", 0), invitee.value("inDays", 0), invitee.value("claimed", false));
}

int stateOf(const Request& request, const Row& invitee) {
    if (invitee.number("claimed") != 0) return Claimed;
    return invitee.text("ready") <= request.today() ? Claimable : Waiting;
}

std::vector<Row> inviteesOf(const Request& request, std::int64_t account) {
    return request.db.query("SELECT * FROM invitees WHERE account = ? ORDER BY id", account);
}

/// The entry must be a running invitation activity; the player must have come through WeChat.
std::int64_t invitingAccount(const Request& request) {
    const auto account = request.account();
    const auto entry = activityWith(request, request.number("activityid"));
    if (!entry || entry->value("activty_type", 0) != invitationType || !isPlayable(request, *entry))
        throw Refusal{Code::Refused};
    if (!hasWeixin(request, account)) throw Refusal{Code::NoData};
    return account;
}

std::set<std::string> openedChests(const Request& request, std::int64_t account) {
    std::set<std::string> opened;
    for (const Row& row :
         request.db.query("SELECT what FROM claims WHERE account = ? AND what LIKE 'invitation chest %'", account))
        opened.insert(row.text("what").substr(std::string("invitation chest ").size()));
    return opened;
}

Json state(const Request& request) {
    const auto account = invitingAccount(request);
    welcome(request, account);
    Json levels = Json::array(), friends = Json::array(), chests = Json::array();
    for (const auto& [sort, reward] : rewards(request).items())
        levels.push_back({{"sort", std::stoi(sort)}, {"prop_data", reward}});
    std::sort(levels.begin(), levels.end(), [](const Json& a, const Json& b) { return a["sort"] < b["sort"]; });
    for (const Row& invitee : inviteesOf(request, account))
        friends.push_back({{"user_icon", invitee.number("icon")},
                           {"state", stateOf(request, invitee)},
                           {"unionid", invitee.text("key")}});
    for (const std::string& chest : openedChests(request, account)) chests.push_back({{"type", std::stoi(chest)}});
    return success({{"Levels", levels}, {"Data", friends}, {"ExtraData", chests}});
}

/// A claim sent again under its name, after its answer was lost, is answered as before; any other repeat is 2.
Json claim(const Request& request) {
    const auto account = invitingAccount(request);
    const std::int64_t type = request.number("type");
    const std::string id = request.text("id");
    if (type == perFriendReward) {
        const std::string what = "invitation friend " + id;
        if (auto again = request.repeatedAnswer(what)) return std::move(*again);
        const auto invitee = request.db.first("SELECT * FROM invitees WHERE account = ? AND key = ?", account, id);
        if (!invitee || stateOf(request, *invitee) == Waiting) return reply(Code::Refused);
        if (stateOf(request, *invitee) == Claimed) return reply(Code::AlreadyDone);
        request.db.change("UPDATE invitees SET claimed = 1 WHERE id = ?", invitee->number("id"));
        return request.keepAnswer(what, claimed(request, std::to_string(perFriendReward), id));
    }
    const std::string chest = std::to_string(type), what = "invitation chest " + chest;
    if (auto again = request.repeatedAnswer(what)) return std::move(*again);
    if (!rewards(request).contains(chest) || std::ssize(inviteesOf(request, account)) < type)
        return reply(Code::Refused);
    if (!request.claimOnce(what, "")) return reply(Code::AlreadyDone);
    return request.keepAnswer(what, claimed(request, chest, id));
}

/// The stand-in host's "Join" on a shared invitation: one more friend follows the link, and may be rewarded at once.
Json join(const Request& request) {
    const auto account = request.account();
    if (!hasWeixin(request, account)) return reply(Code::NoData);
    welcome(request, account);
    const auto count = std::ssize(inviteesOf(request, account));
    if (count >= mostInvitees) return reply(Code::NoChance);
    invite(request, account, count % 15, 0, false);
    return success();
}

const Route routes[] = {
    {"activityWeixinInvite", 0, state},
    {"activityWeixinInvite", 2, claim},
    {"standin/invite", join},
};

}  // namespace
}  // namespace server
