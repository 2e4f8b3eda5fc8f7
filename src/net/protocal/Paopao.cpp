#include "net/protocal/Paopao.h"

#include <array>

#include "core/DataLoader.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/http/Json.h"
#include "engine/storage/Prefs.h"
#include "events/bubbles/BubblePanel.h"
#include "events/centre/ActivityCentre.h"
#include "events/centre/TabStrip.h"
#include "events/records/ActivityRecords.h"
#include "events/shared/BusyRequest.h"
#include "home/CameraMovement.h"
#include "home/hud/ActivityIcons.h"
#include "net/protocal/ClaimNames.h"
#include "net/protocal/LateGrants.h"
#include "net/protocal/Protocal.h"
#include "platform/DataBaseLoad.h"
#include "platform/analytics/TaikingDataCtrl.h"
#include "store/rewards/HeldRewards.h"
#include "store/rewards/RewardFlight.h"
#include "store/rewards/Rewards.h"

namespace Protocal {
namespace {

enum class BubbleRequest { Count = 1, Claim = 2 };
constexpr int stateDatatype = 13, rewardsDatatype = 10, stageCount = 3, bubbleType = 2;

BusyRequest& claim() {
    static BusyRequest request;
    return request;
}

std::array<int*, stageCount> flagsOf(ActivityPaopaoInfo& info) {
    return {&info.Rewardone, &info.Rewardtwo, &info.Rewardthree};
}

std::string* stageReward(int n) {
    std::optional<PaopaoReward>& rewards = DataBaseLoad::_PaopaoReward;
    if (!rewards || n < 1 || n > stageCount) return nullptr;
    const std::array<std::string*, stageCount> stages = {&rewards->Jieduan01, &rewards->Jieduan02, &rewards->Jieduan03};
    return stages[n - 1];
}

void grantStage(const std::string&, const Json& kv);
const ClaimKind stages{"bubble stage", heldRewards::told<grantStage, RewardSource::Bubbles>};

std::string stageClaim(int stage) {
    return stages.text(actpaopao.id, stage);
}

/// A stage whose answer was lost, to a kill or an outage, is claimed again under its name once the state and the
/// stages' goods are both known: the server answers it as before, and it is paid once.
void claimLostStage() {
    if (!DataBaseLoad::_PaopaoReward || DataBaseLoad::_Paopaoinfo.Endtime == DateTime()) return;
    if (const int stage = firstOpenClaim(stageCount, stageClaim)) GetActivityPaopaoReward(stage, 0);
}

/// Marks the stage that the answer names in "Reward" and grants its goods, shown on the bubble panel where it is
/// open. The goods are the answer's "Prop"; a server that does not send them leaves the stage's in the list of goods.
void grantStage(const std::string&, const Json& kv) {
    const auto stage = tryParseInt(GetString("Reward", kv));
    if (!stage)
        return logs::warn("the bubbles' claim reply names no stage in \"Reward\": \"{}\"", GetString("Reward", kv));
    if (*stage >= 1 && *stage <= stageCount) {
        *flagsOf(DataBaseLoad::_Paopaoinfo)[*stage - 1] = 1;
        const std::string* listed = stageReward(*stage);
        const std::string granted = kv["Prop"].isNull() ? (listed ? *listed : "") : GetString("Prop", kv);
        if (!granted.empty()) Rewards::incprop(granted);
        // A held reward is shown in the pop-up alone, once a home scene can show it.
        if (const Ref<BubblePanel> panel = BubblePanel::current(); panel && !heldRewards::isHolding())
            panel->ShowPaoPaoJiangLiAni(granted, *stage - 1);
        else
            RewardFlight::GetRewardAni(granted);
    }
    TaikingDataCtrl::PaoPaogetreward(*stage);
    Rewards::save();
}

void setBubbleDot(bool on) {
    if (!CameraMovement::mcamera) return;
    if (const Ref<Object> icon = home().activityIcons().object().find("paopao"))
        CameraMovement::SetIconAnimState(icon, on);
    if (const Ref<Object> dot = home().centre().paopaohongdiantishi) dot->setActive(on);
}

}  // namespace

void GetActivitypaopao(const ActivityObj& act) {
    if (UnlockLevels::hasPassed(UnlockLevels::paopaolevel)) BubblePanel::PaoKai = true;
    actpaopao = act;
    request(URL_LOAD, {{"Token", token()}, {"datatype", stateDatatype}, {"ActivityId", act.id}}, OnActivitypaopao);
}

void OnActivitypaopao(const Json& kv) {
    if (!succeeded(kv)) return;
    const Json& data = kv["Data"][0];
    if (!data.isObject()) return;
    ActivityPaopaoInfo info;
    info.Level = GetInt("level", data);
    info.Rewardone = GetInt("rewardone", data);
    info.Rewardtwo = GetInt("rewardtwo", data);
    info.Rewardthree = GetInt("rewardthree", data);
    const auto end = replyDate(data, "endtime", "the bubbles' state");
    const auto start = replyDate(data, "starttime", "the bubbles' state");
    if (!end || !start) return;
    info.Endtime = *end;
    info.Starttime = *start;
    info.Open = actpaopao.is_begin;
    DataBaseLoad::_Paopaoinfo = info;
    claimLostStage();
    if (actpaopao.is_begin) BubblePanel::is_paopao = true;
    BubblePanel::tanchupaopao = true;

    if (!CameraMovement::mcamera) return;
    if (info.rewardDue()) {
        home().activityIcons().activityhongdiantishi->setActive(true);
        setBubbleDot(true);
    } else {
        setBubbleDot(false);
    }
    const auto seen = DateTime::tryParse(prefs::getString(DataBaseLoad::PAOPAOHONGDIANTIME, "2018-1-1"));
    if (!seen || seen->date() != wallclock::now().date()) {
        if (const Ref<Object> icon = home().activityIcons().object().find("paopao"))
            CameraMovement::SetIconAnimState(icon, true);
        if (const Ref<Object> tab = home().centre().TitleContent->find(toText(bubbleType)))
            TabStrip::dot(tab)->setActive(true);
    }
    if (!UnlockLevels::hasPassed(UnlockLevels::paopaolevel)) return;
    home().activityIcons().HuoDongIconOpen("paopao");
    home().activityIcons().CheckHuoDongIconHide("");
}

void GetAllActivityPaopaoReward(int id) {
    request(URL_LOAD, {{"Token", token()}, {"datatype", rewardsDatatype}, {"activityid", id}},
            OnGetAllActivityPaopaoReward);
}

void OnGetAllActivityPaopaoReward(const Json& kv) {
    if (!succeeded(kv)) return;
    DataBaseLoad::_PaopaoReward.emplace();
    for (const Json& entry : kv["Data"].items())
        if (std::string* stage = stageReward(GetInt("sort", entry))) *stage = GetString("prop_data", entry);
    claimLostStage();
}

void UploadActivityPaopao(int level) {
    request(URL_ACTIVITYPAOPAO,
            {{"Token", token()}, {"datatype", static_cast<int>(BubbleRequest::Count)}, {"level", level}},
            [](const Json&) {});
}

bool GetActivityPaopaoReward(int Reward, int type) {
    ActivityPaopaoInfo flags = DataBaseLoad::_Paopaoinfo;
    if (Reward >= 1 && Reward <= stageCount) *flagsOf(flags)[Reward - 1] = 1;
    if (claim().busy()) return false;
    const http::Form form = {{"Token", token()},
                             {"datatype", static_cast<int>(BubbleRequest::Claim)},
                             {"reward", Reward},
                             {"rewardone", flags.Rewardone},
                             {"rewardtwo", flags.Rewardtwo},
                             {"rewardthree", flags.Rewardthree},
                             {"activityid", actpaopao.id},
                             {"claim", claimName(stageClaim(Reward))}};
    if (!claim().send(URL_ACTIVITYPAOPAO, form, OnGetActivityPaopaoReward)) return false;
    _PaopaoReward = Reward;
    _PaopaoRewardType = type;
    return true;
}

void OnGetActivityPaopaoReward(const Json& kv) {
    if (!succeeded(kv)) {
        // Refused or unanswered: the claim stays pending, and the overlay gives the screen back. Only an unanswered
        // one keeps its name, to be sent again.
        if (settlesClaim(kv) && _PaopaoReward != -1) closeClaim(stageClaim(_PaopaoReward));
        if (const Ref<BubblePanel> panel = BubblePanel::current()) panel->claimFailed();
        return;
    }
    const int stage = std::exchange(_PaopaoReward, -1);
    const int type = std::exchange(_PaopaoRewardType, -1);
    if (stage == -1) return;
    if (GetString("Reward", kv) != toText(stage)) {
        // The server has acted on the claim, but the answer does not say that it paid this stage: nothing is granted,
        // and the claim keeps its name, which the next state reply sends again for a sound answer.
        logs::warn("the bubbles' claim reply names stage \"{}\", not {}", GetString("Reward", kv), stage);
        if (const Ref<BubblePanel> panel = BubblePanel::current()) panel->claimFailed();
        return;
    }
    closeClaim(stageClaim(stage));
    grantStage(stageClaim(stage), kv);
    if (type != homeClaim || !CameraMovement::mcamera) return;
    if (const Ref<BubblePanel> panel = BubblePanel::current()) panel->refreshPopCount();
    setBubbleDot(false);
}

}  // namespace Protocal

namespace {

const statics::Reset resetPaopao(statics::Order::Features,
                                 statics::restore(Protocal::_PaopaoReward, Protocal::_PaopaoRewardType));

}  // namespace
