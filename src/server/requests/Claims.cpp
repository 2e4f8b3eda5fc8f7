// Rewards that the game grants only once the server agrees.
#include <algorithm>

#include "server/Request.h"

namespace server {
namespace {

/// A claim sent again under its name, after a kill or an outage took its answer, is answered as before. A success
/// carries `granted`, which names what the server confirmed: the account's next install grants a kept answer from it,
/// never from the game's text of the claim, which the sender chose.
Json namedClaim(const Request& request, const std::string& what, const std::string& period, Json granted) {
    if (auto again = request.repeatedAnswer(what)) return std::move(*again);
    if (!request.claimOnce(what, period)) return reply(Code::AlreadyDone);
    return request.keepAnswer(what, success(std::move(granted)));
}

/// Only what the data file names can be claimed: a name that the game makes up is no claim.
bool isClaimable(const Request& request, const char* kind, const std::string& name) {
    const Json& names = request.data.at("claimable").at(kind);
    return std::find(names.begin(), names.end(), name) != names.end();
}

Json dailyTask(const Request& request) {
    const std::string task = request.text("taskname");
    if (!isClaimable(request, "tasks", task)) return reply(Code::Refused);
    return namedClaim(request, "task " + task, request.today(), {{"Task", task}});
}

/// Its answer names the day of the week that was signed, so that a kept answer tells what it granted.
Json signIn(const Request& request) {
    if (auto again = request.repeatedAnswer("sign-in")) return std::move(*again);
    if (!request.claimOnce("sign-in", request.today())) return reply(Code::AlreadyDone);
    const std::string day = request.text("day");
    Json answer = success();
    if (day.size() == 1 && day[0] >= '1' && day[0] <= '7') answer["Day"] = day[0] - '0';
    return request.keepAnswer("sign-in", std::move(answer));
}

Json achievement(const Request& request) {
    const std::string region = request.text("achievename");
    if (!isClaimable(request, "achievements", region)) return reply(Code::Refused);
    return namedClaim(request, "achievement " + region, "", {{"Region", region}});
}

Json updateReward(const Request& request) {
    request.account();
    if (auto again = request.repeatedAnswer("update")) return std::move(*again);
    const std::string version = request.text("version");
    const std::string reward = request.data.at("updateRewards").value(version, "");
    // What gives nothing is kept under no name: a repeat of it gives nothing again all the same.
    if (reward.empty() || !request.claimOnce("update", version)) return success({{"Data", ""}});
    return request.keepAnswer("update", success({{"Data", reward}}));
}

const Route routes[] = {
    {"save", 1, dailyTask},
    {"save", 2, signIn},
    {"save", 3, achievement},
    {"getgengxinreward", updateReward},
};

}  // namespace
}  // namespace server
