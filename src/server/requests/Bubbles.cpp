// The bubbles: the main-line levels won while the activity runs, up to ten, and a stage paid once at two, five and
// ten. State is kept per account and per activity.
#include <array>

#include "server/requests/Activities.h"

namespace server {
namespace {

// fullCount must reach the last threshold below, or that stage could not be claimed. Stage numbers
// must stay below ten, because claimed keeps one digit for each.
constexpr int bubbleType = 2, fullCount = 10, stageCount = 3;
// Bubbles needed for each stage, at index stage - 1; it needs stageCount entries, as do the keys
// in record.
constexpr std::array stageBubbles = {2, 5, 10};

const Tables tables(R"(
    CREATE TABLE IF NOT EXISTS bubble_state (account INTEGER, activity INTEGER, level INTEGER DEFAULT 0,
                                             claimed TEXT DEFAULT '', PRIMARY KEY (account, activity));
)");

// Accepts the id under either spelling, "activityid" first when both are filled. A named activity
// must be in the list and of this type but need not be playable; without a name, the playable one
// with the lowest id is taken.
Json bubblesOf(const Request& request) {
    if (!request.text("activityid").empty() || !request.text("ActivityId").empty()) {
        const std::string field = request.text("activityid").empty() ? "ActivityId" : "activityid";
        const auto entry = activityWith(request, request.number(field));
        if (!entry || entry->value("activty_type", 0) != bubbleType) throw Refusal{Code::Refused};
        return *entry;
    }
    for (const Json& entry : activities(request))
        if (entry.value("activty_type", 0) == bubbleType && isPlayable(request, entry)) return entry;
    throw Refusal{Code::NoData};
}

// Filled by position in stateOf, so the fields must keep this order.
struct BubbleState {
    std::int64_t activity = 0;
    int level = 0;
    std::string claimed;
};

BubbleState stateOf(const Request& request, std::int64_t activity) {
    // Creates the row on a first visit and leaves an existing one alone, so the read below finds
    // one.
    request.db.change("INSERT OR IGNORE INTO bubble_state (account, activity) VALUES (?, ?)", request.account(),
                      activity);
    const auto row =
        request.db.first("SELECT * FROM bubble_state WHERE account = ? AND activity = ?", request.account(), activity);
    return {activity, static_cast<int>(row->number("level")), row->text("claimed")};
}

void store(const Request& request, const BubbleState& state) {
    request.db.change("UPDATE bubble_state SET level = ?, claimed = ? WHERE account = ? AND activity = ?", state.level,
                      state.claimed, request.account(), state.activity);
}

// Nothing here changes with time, so unlike the bar's record it has no state to write back.
Json record(const Request& request) {
    const Json bubbles = bubblesOf(request);
    const BubbleState state = stateOf(request, bubbles.value("id", 0));
    Json row = {{"level", state.level},
                {"endtime", bubbles.value("effective_end_time", "")},
                {"starttime", bubbles.value("effective_start_time", "")}};
    static constexpr std::array keys = {"rewardone", "rewardtwo", "rewardthree"};
    for (int stage = 1; stage <= stageCount; ++stage)
        row[keys[stage - 1]] = state.claimed.find(std::to_string(stage)) != std::string::npos ? 1 : 0;
    return success({{"Data", Json::array({row})}});
}

// The request carries the whole count, not an increase, so repeating it does no harm. A count
// outside 0 to 10 is thrown out before anything is stored.
Json count(const Request& request) {
    BubbleState state = stateOf(request, bubblesOf(request).value("id", 0));
    const auto level = request.number("level");
    if (level < 0 || level > fullCount) throw Refusal{Code::Refused};
    state.level = static_cast<int>(level);
    store(request, state);
    return success();
}

/// The answer names the stage, and carries its goods, so that it can be granted without the list of stages.
Json claim(const Request& request) {
    // Comes first because the stage is already marked when a claim is repeated; the check below
    // would answer AlreadyDone and the goods would be lost.
    if (std::optional<Json> kept = request.repeatedAnswer("bubble stage")) return *kept;
    const Json bubbles = bubblesOf(request);
    BubbleState state = stateOf(request, bubbles.value("id", 0));
    const auto stage = request.number("reward");
    // The range is tested before the threshold is looked up, which keeps the index within the
    // array. With 5 bubbles, stage 2 passes (5 needed) and stage 3 is refused (10 needed).
    if (stage < 1 || stage > stageCount || state.level < stageBubbles[stage - 1]) return reply(Code::Refused);
    if (state.claimed.find(std::to_string(stage)) != std::string::npos) return reply(Code::AlreadyDone);
    // Adds the stage's digit, so "1" becomes "12" after stage 2; the mark is stored before the
    // answer is kept.
    state.claimed += std::to_string(stage);
    store(request, state);
    return request.keepAnswer("bubble stage",
                              success({{"Reward", std::to_string(stage)}, {"Prop", stageGoods(bubbles, stage)}}));
}

/// The three stages from the entry's "stages" in the data file.
Json stages(const Request& request, const Json& entry) {
    request.account();
    Json data = Json::array();
    const Json list = entry.value("stages", Json::array());
    // Stops at three stages or at the end of a shorter list.
    for (std::size_t i = 0; i < list.size() && i < stageCount; ++i)
        data.push_back({{"sort", static_cast<int>(i) + 1}, {"prop_data", list[i]}});
    return success({{"Data", data}});
}

const Route routes[] = {{"load", 13, record}, {"activitypaopao", 1, count}, {"activitypaopao", 2, claim}};
// Registers stages for this type, so that "load" 10 answers with it.
const ActivityDetails details(bubbleType, stages);

}  // namespace
}  // namespace server
