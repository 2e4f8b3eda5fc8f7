#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Ref.h"
#include "engine/time/DateTime.h"
#include "levelmap/MapInfo.h"

class Json;
class JiubaMapObj;
struct ActivityObj;
struct Plat;

// Jiuba: the bar activity. The server keeps the player's glasses, claimed stages and chances; a level costs a chance,
// which only the server may spend. Every reply is stored and saved in whatever scene it finds the player; what it
// shows is left out when its scene has gone.
namespace Protocal {

/// Glasses, chances and the bar's end; the handler lights the bar's icon.
void GetActivitybar(const ActivityObj& act);
/// The five stage rewards.
void GetAllActivityBarReward(int id);
/// Asks to enter the glass `map->Level`, and on a grant starts one of its three levels. One at a time: false while
/// another waits.
bool GoinActivityBar(std::shared_ptr<Plat> map, const MapInfo& mapInfo);
/// A go-in is waiting for its answer.
bool isGoingIn();
/// The glasses cleared, after a win. The reply is of no interest.
void UploadActivityBar(int level);
/// Claims the stage reward of glass `Reward`; the reply grants it. One at a time.
bool GetActivityBarReward(int Reward);
/// The chances gained by the day's share, by 500 coins and by an advert.
bool WeiXinActivityBar();
bool JinbiActivityBar();
bool GuanggaoActivityBar();
/// The play scene's daily share, which only records the day.
void WeiXinDaily();
/// The chances left, for the glass that asks; its `OpenMap` gets them.
void GetJiuBaChance(const Ref<JiubaMapObj>& jiuba);

/// The day's share of the bar has been counted; it stays set for the run.
inline bool Isweixinfenxiangjiuba = false;

/// The handlers, which the tests feed directly too.
void OnActivitybar(const Json& kv);
void OnGetAllActivityBarReward(const Json& kv);
void OnGoinActivityBar(const Json& kv);
void OnGetActivityBarReward(const Json& kv);
void OnJiuBaChance(const Json& kv);
void OnWeiXinActivityBar(const Json& kv);

}  // namespace Protocal
