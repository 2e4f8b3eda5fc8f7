#include "net/protocal/Lottery.h"

#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/http/Json.h"
#include "events/lottery/ChouJiang.h"
#include "events/lottery/ChouJiangActivity.h"
#include "events/lottery/LotteryPanel.h"
#include "events/shared/BusyRequest.h"
#include "home/CameraMovement.h"
#include "home/hud/ActivityIcons.h"
#include "net/protocal/ClaimNames.h"
#include "net/protocal/LateGrants.h"
#include "net/protocal/Protocal.h"
#include "store/rewards/HeldRewards.h"
#include "store/rewards/RewardFlight.h"
#include "store/rewards/Rewards.h"

namespace Protocal {
namespace {

enum class LotteryRequest { Spin = 1, Share = 2, Advert = 3, WonLevel = 4, State = 5, History = 9 };
constexpr int prizeListDatatype = 10;

http::Form lotteryForm(LotteryRequest datatype, int id) {
    return {{"Token", token()}, {"datatype", static_cast<int>(datatype)}, {"activityid", id}};
}

/// A spin's name stays with it until its prize is saved, so that a spin whose answer was lost is answered again.
void grantSpinLate(const std::string& what, const Json& answer);
const ClaimKind spins{"lottery spin", heldRewards::told<grantSpinLate, RewardSource::Lottery>};
std::string spinClaim(int id) {
    return spins.text(id);
}

/// The name of a reply's code, for the log.
const char* nameOf(eErrorCode code) {
    switch (code) {
    case eErrorCode::eSuccess:
        return "eSuccess";
    case eErrorCode::eNewUser:
        return "eNewUser";
    case eErrorCode::eUserAlreadyExist:
        return "eUserAlreadyExist";
    case eErrorCode::eCheated:
        return "eCheated";
    case eErrorCode::eNotEnoughMoney:
        return "eNotEnoughMoney";
    case eErrorCode::ERR_USER_NOT_ONLINE:
        return "ERR_USER_NOT_ONLINE";
    case eErrorCode::ERR_LOAD_DATA:
        return "ERR_LOAD_DATA";
    case eErrorCode::eNotEnoughChance:
        return "eNotEnoughChance";
    case eErrorCode::eUnknown:
        return "eUnknown";
    }
    return "an unnamed code";
}

/// The record that an extra-spin or spin reply updates; warns when there is none.
ChouJiangActivity* lotteryOf(const char* reply) {
    if (!Lottery::_chouJiangActivity) logs::warn("a lottery {} reply came before its state", reply);
    return Lottery::_chouJiangActivity ? &*Lottery::_chouJiangActivity : nullptr;
}

/// The entries of a list that are objects; each other one is left out with a warning.
List<const Json*> objectsOf(const Json& list, std::string_view what) {
    List<const Json*> objects;
    for (const Json& entry : list.items()) {
        if (entry.isObject())
            objects.add(&entry);
        else
            logs::warn("{} is not an object and is left out", what);
    }
    return objects;
}

void showCountIfHome() {
    if (const Ref<LotteryPanel> panel = LotteryPanel::current()) panel->showCount();
}

void OnGetActivityChouJiang(const Json& kv) {
    if (!succeeded(kv)) return;
    Lottery::_chouJiangActivity.emplace();
    GetActivityChouJiangInfo(ChouJiangID);
    Lottery::_chouJiangActivity->count = GetInt("unused", kv);
    Lottery::_chouJiangActivity->activityid = ChouJiangID;
    showCountIfHome();
    // The server drew a prize whose answer never came: it comes now, and the wheel shows it.
    if (isClaimOpen(spinClaim(ChouJiangID))) ClickActivityChouJiang(ChouJiangID);
}

}  // namespace

void OnGetActivityChouJiangInfo(const Json& kv) {
    if (!succeeded(kv) || !Lottery::_chouJiangActivity) return;
    List<const Json*> entries = objectsOf(kv["Data"], "a prize of the lottery");
    entries.sort([](const Json* a, const Json* b) { return GetInt("sort", *a) < GetInt("sort", *b); });
    List<std::string>& prizes = Lottery::_chouJiangActivity->jiangliList;
    prizes.clear();
    for (const Json* entry : entries) prizes.add(GetString("prop_data", *entry));

    if (!CameraMovement::mcamera) return;
    if (const Ref<LotteryPanel> panel = LotteryPanel::current(); panel && panel->object().active()) panel->drawSlots();
    if (UnlockLevels::hasPassed(UnlockLevels::choujianglevel)) {
        home().activityIcons().HuoDongIconOpen("choujiang");
        home().activityIcons().CheckHuoDongIconHide("");
    }
}

namespace {

/// Grants a drawn prize and saves, in any scene. An open wheel turns to it, and the counters show it when it stops.
void grantPrize(const std::string& reward) {
    // A spin sent again at the start of a home scene finds the wheel there but never opened: only an open one runs.
    const Ref<LotteryPanel> panel = LotteryPanel::current();
    const bool turns = panel && panel->object().active() && Lottery::_chouJiangActivity;
    if (turns) {
        // The wheel stops on it; the prize is the player's now, and the counters show it then.
        Lottery::_chouJiangActivity->reward = reward;
        home().holdCounts();
    }
    Rewards::incprop(reward);
    Rewards::save();
    if (!turns) return RewardFlight::GetRewardAni(reward);
    lotterySpin().hold();
    panel->wheel().Restar();
    panel->showCount();
}

void OnClickActivityChouJiang(const Json& kv, int id) {
    logs::info("lottery spin: {}", nameOf(GetErrorCode(kv)));
    // Without an answer the server may have drawn the prize; only its word on the spin settles the claim.
    if (kv.isNull()) return;
    ChouJiangActivity* lottery = lotteryOf("spin");
    if (!succeeded(kv) || !lottery) {
        if (settlesClaim(kv)) closeClaim(spinClaim(id));
        return;
    }
    // A prize may be empty, but it is always named: an answer without one is garbled, and the claim waits for the
    // next state reply, which sends it again for a sound answer.
    const std::optional<std::string> reward = kv["reward"].text();
    if (!reward) return logs::warn("the spin's answer names no prize");
    lottery->count = GetInt("unused", kv);
    lottery->reward = *reward;
    closeClaim(spinClaim(id));
    grantPrize(*reward);
}

// A kept spin grants its prize as its own answer does; the spins left that it names are long past.
void grantSpinLate(const std::string& what, const Json& answer) {
    const std::optional<std::string> reward = answer["reward"].text();
    if (!reward) return logs::warn("the kept answer of \"{}\" names no prize in \"reward\"", what);
    grantPrize(*reward);
}

void onExtraSpin(const Json& kv) {
    ChouJiangActivity* lottery = lotteryOf("extra-spin");
    if (!succeeded(kv) || !lottery) return;
    lottery->count = GetInt("unused", kv);
    showCountIfHome();
}

void OnPassLevelActivityChouJiang(const Json& kv) {
    ChouJiangActivity* lottery = lotteryOf("won-level");
    if (succeeded(kv) && lottery) lottery->count = GetInt("unused", kv);
}

}  // namespace

void OnGetActivityChouJiangData(const Json& kv) {
    if (!succeeded(kv) || !Lottery::_chouJiangActivity || !kv["Data"].isArray()) return;
    List<const Json*> entries = objectsOf(kv["Data"], "an entry of the lottery's history");
    entries.sort([](const Json* a, const Json* b) { return GetInt("id", *a) > GetInt("id", *b); });
    List<ChouJiangData> history;
    for (const Json* entry : entries) {
        const std::string created = GetString("create_dt", *entry);
        const auto when = DateTime::tryParse(created);
        if (!when) {
            logs::warn("the lottery's history has a prize won at \"{}\", which is no date; it is left out", created);
            continue;
        }
        history.add({GetString("reward", *entry), GetString("key", *entry), *when});
    }
    Lottery::_chouJiangActivity->dataList = std::move(history);
    if (const Ref<LotteryPanel> panel = LotteryPanel::current()) panel->GetChouJiangOldDataInfo();
}

BusyRequest& lotterySpin() {
    static BusyRequest spin;
    return spin;
}

void GetActivityChouJiang(int activityId) {
    ChouJiangID = activityId;
    request(URL_ACTIVITYRUNNER, lotteryForm(LotteryRequest::State, activityId), OnGetActivityChouJiang);
}

void GetActivityChouJiangInfo(int id) {
    request(URL_LOAD, {{"Token", token()}, {"datatype", prizeListDatatype}, {"activityid", id}},
            OnGetActivityChouJiangInfo);
}

bool ClickActivityChouJiang(int id) {
    http::Form form = lotteryForm(LotteryRequest::Spin, id);
    form.add("claim", claimName(spinClaim(id)));
    return lotterySpin().send(URL_ACTIVITYRUNNER, form, [id](const Json& kv) { OnClickActivityChouJiang(kv, id); });
}

void WeiXinActivityChouJiang(int id) {
    request(URL_ACTIVITYRUNNER, lotteryForm(LotteryRequest::Share, id), onExtraSpin);
}

void AdActivityChouJiang(int id) {
    request(URL_ACTIVITYRUNNER, lotteryForm(LotteryRequest::Advert, id), onExtraSpin);
}

void PassLevelActivityChouJiang(int id) {
    request(URL_ACTIVITYRUNNER, lotteryForm(LotteryRequest::WonLevel, id), OnPassLevelActivityChouJiang);
}

void GetActivityChouJiangData(int id) {
    request(URL_ACTIVITYRUNNER, lotteryForm(LotteryRequest::History, id), OnGetActivityChouJiangData);
}

}  // namespace Protocal

namespace {

const statics::Reset resetLottery(statics::Order::Features, statics::restore(Protocal::ChouJiangID));

}  // namespace
