// The bar: five glasses, each won in a level that costs a chance. Chances start at two; below two, one comes back
// three hours after they fell below. More come from a share a day, from coins and from watched adverts. Each reached
// glass pays its stage once. State is kept per account and per activity, so that a new round starts afresh.
#include "server/requests/Activities.h"

namespace server {
namespace {

constexpr int barType = 1;
constexpr int barAdvert = 5;
// The table repeats the 2 as its default for chance, so the two must change together. The glass
// count must match the reward keys in record, and stay below ten because claimed glasses are
// stored as single digits.
constexpr int fullChances = 2, glassCount = 5;
constexpr std::int64_t chanceBackMs = 3LL * 3600 * 1000;

// The key of account and activity lets stateOf insert blindly without touching a row that exists.
// A column added here does not reach a database that already has the table.
const Tables tables(R"(
    CREATE TABLE IF NOT EXISTS bar_state (account INTEGER, activity INTEGER, level INTEGER DEFAULT 0,
                                          chance INTEGER DEFAULT 2, below_since INTEGER, shares INTEGER DEFAULT 0,
                                          shared_at TEXT DEFAULT '1900-01-01 00:00:00', claimed TEXT DEFAULT '',
                                          adverts INTEGER DEFAULT 0, PRIMARY KEY (account, activity));
)");

/// The playable bar of the list; the one that "activityid" names when the request has it.
Json barOf(const Request& request) {
    // A bar named by id need not be playable now, so its glasses can still be claimed after its
    // end while the list holds it. The id must be that of the current round, since the list
    // carries no other.
    if (!request.text("activityid").empty()) {
        const auto entry = activityWith(request, request.number("activityid"));
        if (!entry || entry->value("activty_type", 0) != barType) throw Refusal{Code::Refused};
        return *entry;
    }
    // The list ascends by id, so of several playable bars the one with the lowest id is taken.
    for (const Json& entry : activities(request))
        if (entry.value("activty_type", 0) == barType && isPlayable(request, entry)) return entry;
    throw Refusal{Code::NoData};
}

// stateOf fills this by position, so the order of the fields must match its braces.
struct BarState {
    std::int64_t activity = 0;
    int level = 0, chance = fullChances, shares = 0, adverts = 0;
    /// When the chances fell below two; 0 while they are full.
    std::int64_t belowSince = 0;
    // claimed holds the digits of the paid glasses in the order they were claimed: "13" means
    // glasses 1 and 3.
    std::string sharedAt, claimed;

    bool hasClaimed(int glass) const { return claimed.find(std::to_string(glass)) != std::string::npos; }
};

/// The account's state of that bar, with the chances that came back meanwhile.
BarState stateOf(const Request& request, std::int64_t activity) {
    // Makes sure the row exists, with the table's defaults on a first visit, so that the read
    // below finds one.
    request.db.change("INSERT OR IGNORE INTO bar_state (account, activity) VALUES (?, ?)", request.account(), activity);
    const auto row =
        request.db.first("SELECT * FROM bar_state WHERE account = ? AND activity = ?", request.account(), activity);
    BarState state{activity,
                   static_cast<int>(row->number("level")),
                   static_cast<int>(row->number("chance")),
                   static_cast<int>(row->number("shares")),
                   static_cast<int>(row->number("adverts")),
                   row->text("below_since").empty() ? 0 : row->number("below_since"),
                   row->text("shared_at"),
                   row->text("claimed")};
    // Each chance that returns moves the start of the wait on by three hours rather than to now,
    // so no waiting time is lost. With 0 chances since 12:00, a request at 17:00 finds 1 chance
    // and a wait running from 15:00; one at 19:00 finds 2 and no wait. Chances above two neither
    // grow nor shrink here.
    while (state.chance < fullChances && state.belowSince > 0 && request.now >= state.belowSince + chanceBackMs) {
        ++state.chance;
        state.belowSince = state.chance < fullChances ? state.belowSince + chanceBackMs : 0;
    }
    return state;
}

// Writes every column back, so the state must come from stateOf; one built by hand would wipe the
// shares, claims and adverts.
void store(const Request& request, const BarState& state) {
    request.db.change(
        "UPDATE bar_state SET level = ?, chance = ?, below_since = ?, shares = ?, shared_at = ?, claimed = ?, "
        "adverts = ? WHERE account = ? AND activity = ?",
        state.level, state.chance, state.belowSince, state.shares, state.sharedAt, state.claimed, state.adverts,
        request.account(), state.activity);
}

// Needs at least one chance. The wait starts only on the step from 2 to 1: from 3 to 2 the chances
// are still full, and from 1 to 0 the wait already running must go on.
void spend(BarState& state, std::int64_t now) {
    if (state.chance == fullChances) state.belowSince = now;
    --state.chance;
}

// May go past two, since only the return by time stops there. From 0 to 1 the running wait is
// kept; from 1 to 2 it ends.
void add(BarState& state) {
    ++state.chance;
    if (state.chance >= fullChances) state.belowSince = 0;
}

Json record(const Request& request) {
    const Json bar = barOf(request);
    const BarState state = stateOf(request, bar.value("id", 0));
    store(request, state);
    // "is_weixin" carries the number of shares, not a yes or no.
    Json row = {{"level", state.level},
                {"is_weixin", state.shares},
                {"chance", state.chance},
                {"endtime", bar.value("effective_end_time", "")},
                {"starttime", bar.value("effective_start_time", "")},
                {"weixintime", state.sharedAt}};
    static constexpr std::array keys = {"rewardone", "rewardtwo", "rewardthree", "rewardfour", "rewardfive"};
    for (int glass = 1; glass <= glassCount; ++glass) row[keys[glass - 1]] = state.hasClaimed(glass) ? 1 : 0;
    return success({{"Data", Json::array({row})}});
}

Json goIn(const Request& request) {
    // Returned chances are counted before the check, so an account stored with none, four hours
    // into its wait, can go in.
    BarState state = stateOf(request, barOf(request).value("id", 0));
    if (state.chance < 1) {
        store(request, state);
        return reply(Code::NoChance, {{"Chance", 0}});
    }
    spend(state, request.now);
    store(request, state);
    return success({{"Chance", state.chance}});
}

Json progress(const Request& request) {
    BarState state = stateOf(request, barOf(request).value("id", 0));
    const auto level = request.number("level");
    if (level < 0 || level > glassCount) throw Refusal{Code::Refused};
    // Replaces the level instead of adding to it, so the same report sent twice changes nothing.
    // Paid glasses are kept apart and stay paid if the level falls.
    state.level = static_cast<int>(level);
    store(request, state);
    return success();
}

/// The answer names the glass, and carries its goods, so that it can be granted without the list of stages.
Json claim(const Request& request) {
    // Must come before the other checks: the first try already marked the glass, so a repeat would
    // otherwise get AlreadyDone instead of its goods.
    if (std::optional<Json> kept = request.repeatedAnswer("bar glass")) return *kept;
    const Json bar = barOf(request);
    BarState state = stateOf(request, bar.value("id", 0));
    const auto glass = request.number("reward");
    // At level 3, glasses 1 to 3 pass and 4 is refused. The range is checked before glass is
    // narrowed to int below.
    if (glass < 1 || glass > glassCount || glass > state.level) return reply(Code::Refused);
    if (state.hasClaimed(static_cast<int>(glass))) return reply(Code::AlreadyDone);
    state.claimed += std::to_string(glass);
    store(request, state);
    return request.keepAnswer("bar glass",
                              success({{"Reward", std::to_string(glass)}, {"Prop", stageGoods(bar, glass)}}));
}

Json share(const Request& request) {
    BarState state = stateOf(request, barOf(request).value("id", 0));
    // The activity's id is part of the name, so a share in one round does not use up that day's
    // share in the next.
    if (!request.claimOnce("bar share " + std::to_string(state.activity), request.today()))
        return reply(Code::AlreadyDone);
    add(state);
    ++state.shares;
    state.sharedAt = dateTimeText(request.now);
    store(request, state);
    // The chances go out as text here, but as a number under "Chance" in the other answers.
    return success({{"Time", state.sharedAt}, {"Data", std::to_string(state.chance)}});
}

Json coins(const Request& request) {
    BarState state = stateOf(request, barOf(request).value("id", 0));
    add(state);
    store(request, state);
    return success({{"Chance", state.chance}});
}

Json chances(const Request& request) {
    const BarState state = stateOf(request, barOf(request).value("id", 0));
    store(request, state);
    // The date is when the present wait began, already moved on for chances that came back; with
    // full chances it is the current time.
    const std::int64_t since = state.belowSince > 0 ? state.belowSince : request.now;
    return success({{"Chance", state.chance}, {"Date", dateTimeText(since)}});
}

Json advert(const Request& request) {
    BarState state = stateOf(request, barOf(request).value("id", 0));
    const auto watched =
        request.db
            .first("SELECT COUNT(*) AS n FROM adverts WHERE account = ? AND type = ? AND watched_on IS NOT NULL",
                   request.account(), barAdvert)
            ->number("n");
    // Confirmed adverts are counted over all rounds, so those spent on other bars must be taken
    // off, or each new round could spend them again. With 4 watched, 3 used elsewhere and 1 here,
    // the next request is refused until a fifth is confirmed.
    const auto usedElsewhere =
        request.db
            .first("SELECT COALESCE(SUM(adverts), 0) AS n FROM bar_state WHERE account = ? AND activity != ?",
                   request.account(), state.activity)
            ->number("n");
    if (watched <= usedElsewhere + state.adverts) return reply(Code::Refused);
    ++state.adverts;
    add(state);
    store(request, state);
    return success({{"Chance", state.chance}});
}

Json dailyShare(const Request& request) {
    request.account();
    return success({{"Time", dateTimeText(request.now)}});
}

/// The five stages, four goods at most each, from the entry's "stages" in the data file.
Json stages(const Request& request, const Json& entry) {
    Json data = Json::array();
    const Json list = entry.value("stages", Json::array());
    // Stages past the fifth are left out, and a shorter list gives fewer rows; "sort" counts from
    // 1, as claim does.
    for (std::size_t i = 0; i < list.size() && i < glassCount; ++i)
        data.push_back({{"sort", static_cast<int>(i) + 1}, {"prop_data", list[i]}});
    request.account();
    return success({{"Data", data}});
}

const Route routes[] = {
    {"load", 12, record},        {"activitybar", 1, goIn},   {"activitybar", 2, progress},
    {"activitybar", 3, claim},   {"activitybar", 4, share},  {"activitybar", 5, coins},
    {"activitybar", 6, chances}, {"activitybar", 7, advert}, {"userdailyweixin", dailyShare},
};
// Hands stages to the "load" 10 route for entries of this type.
const ActivityDetails details(barType, stages);

}  // namespace
}  // namespace server
