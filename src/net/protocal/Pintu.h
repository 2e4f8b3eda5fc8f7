#pragma once

#include <functional>
#include <memory>
#include <string>

#include "levelmap/MapInfo.h"

class Json;
struct Plat;

// The theme rooms (zhutiwu) and their jigsaw (pintu) levels. The server decides every play, pass and prize; each
// reply is read whole before anything changes, and grants in whatever scene it finds the player: only the screen steps
// need the home scene. One request of a kind is in flight at a time, and every outcome frees it.
namespace Protocal {

/// The jigsaw level that was won last, by its number in the jigsaw set.
inline int pintulevel = 0;

/// Fetches the offers of the type-15 entries `Activity_id` ("1501,1502") into `ThemeRoomData::_wuinfo`.
void GetActivityPintu(const std::string& Activity_id);
/// The handler of that reply: an offer that cannot be read whole, names a skin without a room-skin row or a level
/// outside the jigsaw set is left out, with a warning.
void OnGetActivityPintu(const Json& kv);
/// Claims the rewards of every passed level of every offer that has not had them, and shows them.
void GetActivityPintuReward();
/// The handler of that reply, null for none: grants the goods in any scene, equal ids added up.
void OnGetActivityPintuReward(const Json& kv);

/// Asks for a play of `map`, a row of the jigsaw set, for the current offer, and starts the level when the server
/// grants it. `onRefused` runs for every other outcome, a lost reply included.
void GoinActivityPintu(std::shared_ptr<Plat> map, const MapInfo& info, std::function<void()> onRefused = {});
/// A go-in waits for its reply.
bool isEnteringPintu();
/// Gives back the play of the level that was just won.
void RecoverActivityPintu();

/// Reports `level` of the current offer as passed; bought: `level` holds all of the offer's levels joined by "_",
/// and the levels' rewards are claimed once the server has them. `activityId` 0 means the current offer.
void UploadActivityPintu(const std::string& level, bool isBuy, int activityId = 0);

/// Duihuan: exchanges the current offer's finished jigsaw for its skin.
void PintuGetSkinID();
/// A skin claim waits for its reply.
bool isClaimingSkin();

/// What a bought play costs the player once the server has granted it.
enum class ChancePrice { Coins, Energy };
constexpr int chanceCoins = 500, chanceEnergy = 5;
/// Jinbi: buys a play of the current offer.
void JinbiActivityPintu(ChancePrice price = ChancePrice::Coins);
/// The play that a share earns once a day.
void WeiXinActivityPintu();

}  // namespace Protocal
