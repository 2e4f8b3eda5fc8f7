#include "net/protocal/Harvests.h"

#include "daily/achievements/AchievementsPanel.h"
#include "daily/achievements/RoomHarvest.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/scene/Scenes.h"
#include "home/CameraMovement.h"
#include "net/protocal/ClaimNames.h"
#include "net/protocal/LateGrants.h"
#include "net/protocal/Protocal.h"
#include "net/protocal/Steps.h"
#include "store/rewards/HeldRewards.h"
#include "store/rewards/RewardFlight.h"
#include "store/rewards/Rewards.h"

std::string ShouCaiObj::count() const {
    const List<std::string> fields = split(reWard, '_');
    return fields.size() > 1 ? fields[1] : "";
}

namespace Protocal {
namespace {

enum class HarvestStep { Fetch = 1, Collect, Start, StartMany, Check, CollectNow };

/// The rooms whose request has not been answered yet.
List<int> roomsInFlight;

void post(HarvestStep step, const http::Form& fields, HttpAPI::JsonCallback handler) {
    const bool pays = step == HarvestStep::Collect || step == HarvestStep::CollectNow;
    postStep(URL_SHOUCAI, static_cast<int>(step), fields, std::move(handler), pays);
}

void grantLate(const std::string&, const Json& kv);
const ClaimKind harvests{"harvest", heldRewards::told<grantLate, RewardSource::Harvest>};

std::string collectionOf(int room) {
    return harvests.text(room);
}

/// Sends for one room only if nothing else is in flight for it, and frees it on every outcome. A collection goes
/// under the name of the room's open collection.
bool postForRoom(HarvestStep step, HarvestClaim claim, HttpAPI::JsonCallback handler) {
    if (roomsInFlight.contains(claim.room)) return false;
    roomsInFlight.add(claim.room);
    http::Form fields = {{"roomid", claim.room}, {"nextproptype", claim.nextTier}};
    if (step == HarvestStep::Collect || step == HarvestStep::CollectNow)
        fields.add("claim", claimName(collectionOf(claim.room)));
    if (step == HarvestStep::Collect && claim.doubled) fields.add("double", 1);
    post(step, fields, [claim, handler](const Json& kv) {
        roomsInFlight.remove(claim.room);
        handler(kv);
    });
    return true;
}

/// Replaces the list when the reply has one; false when it has none.
bool takeList(const Json& kv) {
    ShouCaiObjlist = readHarvests(kv["Data"]);
    return kv["Data"].isArray();
}

void rebuildPanel() {
    if (isAtHome()) home().achievements().ShowChengJiuOpen();
}

void notice(AchievementsPanel::Notice which) {
    if (isAtHome()) home().achievements().TryChangeTime(which);
}

/// Grants a collected reward and saves it, wherever the player is; at home the panel shows it.
void grantHarvest(const std::string& reward) {
    Rewards::GrantServerProps(reward);
    Rewards::save();
    if (isAtHome()) {
        home().achievements().CheckStarState();
        home().achievements().ShowChengJiuOpen();
    }
    RewardFlight::GetRewardAni(reward);
}

/// A kept answer's "Reward" is what the server granted, doubled already where it was. Its list of harvests is as it
/// was then, and is left for the next one.
void grantLate(const std::string&, const Json& kv) {
    if (!kv["Reward"].text()) return logs::warn("a harvest's kept answer has no \"Reward\"; nothing is granted");
    grantHarvest(GetString("Reward", kv));
}

/// The reply to a collection: the reward is granted and saved with the new list, wherever the player is. A server
/// that does not say whether it doubled the reward ("Doubled") leaves the doubling to the game.
void collected(HarvestClaim claim, const Json& kv) {
    if (GetErrorCode(kv) == eErrorCode::eUnknown && kv.isObject()) return notice(AchievementsPanel::Notice::LocalTime);
    if (!succeeded(kv) || !takeList(kv)) return;
    if (!kv["Reward"].text()) return;
    closeClaim(collectionOf(claim.room));
    const bool doubleHere = claim.doubled && kv["Doubled"].isNull();
    grantHarvest(doubleHere ? doubledReward(GetString("Reward", kv)) : GetString("Reward", kv));
}

}  // namespace

List<ShouCaiObj> readHarvests(const Json& data) {
    List<ShouCaiObj> harvests;
    if (!data.isArray()) return harvests;
    for (const Json& entry : data.items()) {
        const auto ripens = DateTime::tryParse(GetString("endtime", entry));
        if (!ripens) {
            logs::warn("the harvest of room {} is left out: its \"endtime\" \"{}\" is not a date",
                       GetInt("room_id", entry), GetString("endtime", entry));
            continue;
        }
        harvests.add({GetInt("room_id", entry), GetInt("type", entry), *ripens, GetString("prop_data", entry)});
    }
    return harvests;
}

std::string doubledReward(const std::string& reward) {
    List<std::string> items;
    for (const RewardItem& item : Rewards::items(reward))
        items.add(fmt::format("{}_{}", static_cast<int>(item.id), 2LL * item.count));
    return join(items, ",");
}

void GetShouCaiDate() {
    post(HarvestStep::Fetch, {}, [](const Json& kv) {
        const eErrorCode code = GetErrorCode(kv);
        if (code == eErrorCode::eSuccess) takeList(kv);
        if (code == eErrorCode::eSuccess || code == eErrorCode::ERR_LOAD_DATA) RoomHarvest::CheckChengJu();
        succeeded(kv);
    });
}

bool UploadLingQuShouCai(HarvestClaim claim) {
    return postForRoom(HarvestStep::Collect, claim, [claim](const Json& kv) { collected(claim, kv); });
}

bool UploadLJLingQuShouCai(HarvestClaim claim) {
    claim.doubled = false;
    return postForRoom(HarvestStep::CollectNow, claim, [claim](const Json& kv) { collected(claim, kv); });
}

void UploadJieSuoShouCai(int Roomid, int UploadjiangliIndex) {
    post(HarvestStep::Start, {{"roomid", Roomid}, {"nextproptype", UploadjiangliIndex}}, [](const Json& kv) {
        if (succeeded(kv) && takeList(kv)) rebuildPanel();
    });
}

void UploadOldShouCai(const std::string& RoomidStr, const std::string& UploadjiangliIndexStr) {
    post(HarvestStep::StartMany, {{"roomid", RoomidStr}, {"nextproptype", UploadjiangliIndexStr}}, [](const Json& kv) {
        if (succeeded(kv)) takeList(kv);
    });
}

bool UploadCheckShouCai(HarvestClaim claim, std::function<void()> allowed) {
    return postForRoom(HarvestStep::Check, claim, [allowed](const Json& kv) {
        if (!kv.isObject()) return;
        if (GetErrorCode(kv) != eErrorCode::eSuccess) return notice(AchievementsPanel::Notice::LocalTime);
        if (isAtHome()) allowed();
    });
}

}  // namespace Protocal

namespace {

const statics::Reset resetHarvests(statics::Order::Features, statics::restore(Protocal::ShouCaiObjlist));

}  // namespace

namespace {

const statics::Reset resetHarvestsState(statics::Order::Features, statics::restore(Protocal::roomsInFlight));

}  // namespace
