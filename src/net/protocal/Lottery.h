#pragma once

class BusyRequest;
class Json;

// The lottery wheel. The server keeps the spins, draws each prize and keeps the history; a spin's prize is granted and
// saved when its reply comes, in whatever scene that finds the player.
namespace Protocal {

/// The id of the lottery asked about last, for its reply.
inline int ChouJiangID = 0;

/// The state: the spins left. Its reply asks for the prizes.
void GetActivityChouJiang(int activityId);
/// The wheel's prizes.
void GetActivityChouJiangInfo(int id);
/// A spin. False while another is under way: from its request until its prize has been shown.
bool ClickActivityChouJiang(int id);
/// Extra spins: after a share, after a watched advert, after a won level.
void WeiXinActivityChouJiang(int id);
void AdActivityChouJiang(int id);
void PassLevelActivityChouJiang(int id);
/// The prizes won, for the history panel.
void GetActivityChouJiangData(int id);

/// Held by the wheel while its run shows the prize.
BusyRequest& lotterySpin();

/// The replies that carry lists; an entry they cannot read is left out, with a warning.
void OnGetActivityChouJiangInfo(const Json& kv);
void OnGetActivityChouJiangData(const Json& kv);

}  // namespace Protocal
