#pragma once

#include <string>

#include "engine/http/Json.h"
#include "events/records/ActivityRecords.h"

// The cash-points activity (Jifen): its amounts, its signed state and claims, and the key of its event page. Each
// reply updates the record wherever it lands; only the panels wait for the home scene.
namespace Protocal {

/// The activity's state has arrived in this run; the home HUD shows the points icon from then on.
inline bool Is_jifen = false;

/// Asks for the activity's amounts ("load" 10), which make the record anew and then ask for its state.
void GetActivityJifenInfo(int id);
void OnGetActivityJifenInfo(const Json& kv);

/// One request of the activity, signed: "0" the state, "s" the sign-in, "s1" its double, "d1" to "d5" a mission
/// done, "r1" to "r5" a mission's reward, "r11" to "r51" its double. Only one of each datatype is in flight.
void ActivityJifen(int activiid, const std::string& datatype);
/// Reports a mission done; nothing while there is no activity.
void reportJifenMission(int mission);
void OnActivityJifen(const Json& kv);

/// Asks for a key to the event page, and opens the page with it.
void GetLinkCode();
void OnGetLinkCode(const Json& kv);

/// The amount of a reward item such as "9001_300"; 0, with a warning naming `field`, when it has none.
int rewardAmount(const std::string& item, std::string_view field);

}  // namespace Protocal
