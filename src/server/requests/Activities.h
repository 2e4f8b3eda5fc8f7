#pragma once

#include "server/Request.h"

// The activities of the data file. "activities" holds one block for each feature, a list of entries in the form the
// activity list sends, except that the four times may be numbers: days from the start of today (-1 is yesterday's
// midnight, 30.5 noon in thirty days). A text passes unchanged.
//
//     "activities": {"centre": [{"id": 11, "activty_type": 11, "titile": "礼包码", "content": "...",
//                                "start_time": -1, "end_time": 30, "effective_start_time": -1, "effective_end_time":
//                                30}]}
namespace server {

/// Every entry of every block, by ascending id, with its times as texts.
std::vector<Json> activities(const Request& request);
/// The entry with that id, with its times as texts; null for none.
std::optional<Json> activityWith(const Request& request, std::int64_t id);
/// The server's date lies in the entry's playable window, both ends included. False when a time is no date.
bool isPlayable(const Request& request, const Json& entry);
/// The goods of stage `stage`, from 1, of the entry's "stages"; "" for a stage it does not have.
std::string stageGoods(const Json& entry, std::int64_t stage);

/// "load" 10 (an activity's rewards and such) for activities of one type: a static one of these serves them. The
/// entry asked for is found by the field "activityid"; another type, or an unknown id, answers NoData.
struct ActivityDetails {
    using Handler = Json (*)(const Request& request, const Json& entry);
    ActivityDetails(int type, Handler handler);
    /// For an activity that the client adds itself, which the list does not hold: `entry` is an empty object.
    static void serveUnlisted(std::int64_t id, Handler handler);
};

}  // namespace server
