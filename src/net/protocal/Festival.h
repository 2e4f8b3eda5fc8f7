#pragma once

class Json;
struct ActivityObj;

// The gourmet festival ("activityheartbeat" to the server): its track, the rewards of its plates, and the claim of
// the plates reached. A claim's reply is granted and saved in whatever scene it finds the player.
namespace Protocal {

/// The level of the claim under way; -1 when none is. Only the first success of a series of claims grants.
inline int _HeartbeatReward = -1;

void GetActivityheartbeat(const ActivityObj& act);
void GetAllActivityheartbeatReward(int id);
void GetActivityheartbeatReward(int level);

void OnActivityheartbeat(const Json& kv);
void OnGetAllActivityheartbeatReward(const Json& kv);
void OnGetActivityheartbeatReward(const Json& kv);

}  // namespace Protocal
