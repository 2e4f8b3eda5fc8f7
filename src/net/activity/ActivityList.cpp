/*
 * Requests the activity list and spreads the reply over the shared list, the card records with
 * their flags, and the points activity's id. `OnActivity` turns away failed replies, `readList`
 * checks the reply's frame and reads its entries, and `list` files each one that is current. Then
 * the waiting centre is opened and `SetActivityInfo` starts the entries' dispatches.
 */
#include "net/activity/ActivityList.h"

#include <array>

#include "core/DataLoader.h"
#include "engine/base/Log.h"
#include "engine/http/Json.h"
#include "events/centre/ActivityCentre.h"
#include "events/records/ActivityRecords.h"
#include "home/CameraMovement.h"
#include "net/activity/ActivityKind.h"
#include "net/activity/ActivityStart.h"
#include "net/protocal/PointsMall.h"
#include "net/protocal/Protocal.h"
#include "platform/DataBaseLoad.h"
#include "store/offers/GiftColumn.h"

namespace Protocal {
namespace {

constexpr const char* reply = "the activity list";

enum ListedApart { pointsType = 9, signInType = 10, weekCardType = 13, monthCardType = 14 };

/// Nothing, with a warning, when a time cannot be read: the entry is then left out.
std::optional<ActivityObj> readEntry(const Json& entry) {
    ActivityObj act;
    act.ActivityType = GetInt("activty_type", entry);
    act.Content = GetString("content", entry);
    act.Description = GetString("description", entry);
    act.Title = GetString("titile", entry);
    act.id = GetInt("id", entry);
    const std::array<std::pair<const char*, DateTime*>, 4> times = {{
        {"effective_end_time", &act.Effective_end_time},
        {"effective_start_time", &act.Effective_start_time},
        {"start_time", &act.Start_time},
        {"end_time", &act.End_time},
    }};
    for (const auto& [key, time] : times) {
        const std::string text = GetString(key, entry);
        const auto parsed = DateTime::tryParse(text);
        if (!parsed) {
            logs::warn("{}: the entry {} (\"{}\") is left out, since its \"{}\" is no date: \"{}\"", reply, act.id,
                       act.Title, key, text);
            return std::nullopt;
        }
        *time = *parsed;
    }
    return act;
}

void showExchangeCardButton() {
    // Without the home scene only the card's flag and record are set, and no button is touched.
    if (CameraMovement::mcamera) inScene<GiftColumn>().setShown("duiHuanCardBtn", true);
}

void list(const ActivityObj& act) {
    switch (act.ActivityType) {
    case monthCardType:
        // Cards go to a record of their own and not into `ActivityList`, so the dispatch loop over
        // that list does not meet them.
        DataBaseLoad::ActMonthCard = act;
        DataLoader::isMonthCard = true;
        return showExchangeCardButton();
    case weekCardType:
        DataBaseLoad::ActWeekCard = act;
        DataLoader::isWeekCard = true;
        return showExchangeCardButton();
    case signInType:
        // Sign-in goes to the front: types 9, 10, 11 in the reply are listed as 10, 9, 11.
        return DataBaseLoad::ActivityList.insert(0, act);
    default:
        return DataBaseLoad::ActivityList.add(act);
    }
}

/// The list and the cards' flags change only once the reply has been found readable.
bool readList(const Json& kv) {
    const std::string dateText = GetString("Date", kv);
    const auto date = DateTime::tryParse(dateText);
    if (!date) {
        logs::warn("{}: \"Date\" is no date: \"{}\"; the list is kept", reply, dateText);
        return false;
    }
    if (!kv["Data"].isArray()) {
        logs::warn("{}: \"Data\" is not a list; the list is kept", reply);
        return false;
    }
    // Only a listed card sets its flag again, so a card that has gone from the reply loses its
    // flag here.
    DataLoader::isWeekCard = DataLoader::isMonthCard = false;
    dt = *date;
    DataBaseLoad::ActivityList.clear();
    for (const Json& entry : kv["Data"].items()) {
        if (!entry.isObject()) {
            logs::warn("{}: an entry that is not an object is left out", reply);
            continue;
        }
        const auto act = readEntry(entry);
        if (!act) continue;
        ActivityObj listed = *act;
        // Two periods, both with inclusive ends, are measured against the server's date. The
        // effective one sets `is_begin`, the other decides whether the entry is listed. With a
        // date of 5 May, a listing period of 1 to 10 May and an effective one of 6 to 8 May, the
        // entry is listed with `is_begin` false.
        listed.is_begin = listed.Effective_start_time <= *date && *date <= listed.Effective_end_time;
        if (listed.Start_time <= *date && *date <= listed.End_time) list(listed);
        // Stands apart from the listing test, so the points activity's id is stored and its
        // details requested even outside the listing period. If several such entries come, the
        // last one's id stays.
        if (listed.ActivityType == pointsType) {
            JifenType = GetInt("skinid", entry);
            Jifenactivityid = listed.id;
            GetActivityJifenInfo(Jifenactivityid);
        }
    }
    return true;
}

}  // namespace

void GetActivity() {
    requestOrNull(URL_LOAD, {{"ChannelType", ChannelType}, {"Token", token()}, {"datatype", "11"}}, OnActivity);
}

void OnActivity(const Json& kv) {
    if (kv.isNull()) {
        // Leaves `is_ActivityInfoGet` as it was: no reply does not count as having received the
        // list.
        ActivityCentre::actbtn = false;
        return;
    }
    const bool read = succeeded(kv) && readList(kv);
    if (read && ActivityCentre::actbtn && CameraMovement::mcamera)
        home().centre().HuoDongOpen(nullptr, -1);
    else
        ActivityCentre::actbtn = false;
    // Must be set before the call below, because `SetActivityInfo` returns at once while it is
    // false.
    is_ActivityInfoGet = true;
    if (read) SetActivityInfo();
}

}  // namespace Protocal
