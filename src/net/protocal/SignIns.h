#pragma once

class Json;
struct ActivityObj;

// The requests of the two sign-ins that the server counts: a cumulative sign-in of the activity list (type 10) and
// the fourteen-day sign-in of a new account. A sign's reply grants the day the server names, in any scene.
namespace Protocal {

/// The player's state of a cumulative sign-in; its reply asks for the day rewards.
void GetActivitySignin(const ActivityObj& act);
/// The day rewards of activity `id`; the reply rebuilds its page.
void GetAllActivityLeiJiReward(int id);
void OnGetAllActivityLeiJiReward(const Json& kv);
/// Signs today. One sign at a time: false, and nothing sent, while one is on its way.
bool ActivitySignin(const ActivityObj& act);

/// Reads the fourteen-day sign-in's state from the first entry of the activities' news (sent after each profile
/// reply). While it runs, its rewards are asked for and its tab joins the activity centre.
void OnFourteenDayNews(const Json& news);
/// Signs today in the fourteen-day sign-in; one at a time, as above.
bool GetActivitySign();

}  // namespace Protocal
