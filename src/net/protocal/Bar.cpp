/*
 * Exchanges the bar event's state with the game server: loading it and the glasses' goods,
 * entering a level, reporting progress, claiming a glass and gaining chances. GetActivitybar comes
 * first, because it sets the activity whose id goes into claims and their names. Answers update
 * DataBaseLoad::_barinfo, and handlers check which scene is up before they touch its screens, as
 * the player may have moved on. State and goods can arrive in either order; each arrival tries to
 * resend a claim that was never answered.
 */
#include "net/protocal/Bar.h"

#include <array>

#include "core/DataLoader.h"
#include "core/screen/PanelMotion.h"
#include "core/tables/GameTables.h"
#include "daily/comeback/ComebackPanel.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/http/Json.h"
#include "events/bar/BarChances.h"
#include "events/bar/BarLevels.h"
#include "events/bar/JiubaMapObj.h"
#include "events/records/ActivityRecords.h"
#include "events/shared/BusyRequest.h"
#include "home/CameraMovement.h"
#include "home/DailyQueue.h"
#include "home/hud/ActivityIcons.h"
#include "levelmap/ButtonActionController.h"
#include "net/protocal/ClaimNames.h"
#include "net/protocal/LateGrants.h"
#include "net/protocal/Protocal.h"
#include "platform/DataBaseLoad.h"
#include "platform/analytics/TaikingDataCtrl.h"
#include "play/Timer.h"
#include "play/screen/LevelFlow.h"
#include "store/rewards/HeldRewards.h"
#include "store/rewards/RewardPopup.h"
#include "store/rewards/Rewards.h"

namespace Protocal {
namespace {

// The numbers are sent as "datatype" to URL_ACTIVITYBAR, so they must not be renumbered.
enum class BarRequest { GoIn = 1, Progress = 2, Claim = 3, Share = 4, Coins = 5, Chances = 6, Advert = 7 };
// Also sent as "datatype", but to URL_LOAD, whose numbering is separate from BarRequest's.
constexpr int stateDatatype = 12, rewardsDatatype = 10;
using BarLevels::glassCount;
constexpr int chanceCoins = 500;
// Added to the "Date" of a chance reply: 10:00 there makes OpenMap receive 13:00.
constexpr double hoursPerChance = 3;

/// What a go-in was asked for, until its answer.
std::shared_ptr<Plat> map;
std::optional<MapInfo> mapInfo;
/// The glass whose chances were asked for last.
Ref<JiubaMapObj> _jiuba;

// Entering, claiming and gaining chances each have a request of their own, so one that is pending
// does not make the others busy.
BusyRequest& goIn() {
    static BusyRequest request;
    return request;
}
BusyRequest& claim() {
    static BusyRequest request;
    return request;
}
// Shared by the share, coin and advert ways to a chance, which therefore have one busy state
// between them.
BusyRequest& extraChance() {
    static BusyRequest request;
    return request;
}

/// The glass whose claim waits for its answer; 0 for none.
int claimedGlass = 0;

// Declared ahead because the claim kind below needs it as a template argument.
void grantGlass(const std::string&, const Json& kv);
const ClaimKind glasses{"bar glass", heldRewards::told<grantGlass, RewardSource::Bar>};

std::string glassClaim(int glass) {
    // The activity's id is part of the name, so glass 2 of one activity is not mistaken for glass
    // 2 of another.
    return glasses.text(actjiuba.id, glass);
}

/// A glass whose answer was lost, to a kill or an outage, is claimed again under its name once the state and the
/// glasses' goods are both known: the server answers it as before, and it is paid once.
void claimLostGlass() {
    // An Endtime still at its default means that OnActivitybar has stored no state yet.
    if (!DataBaseLoad::_Jiubareward || DataBaseLoad::_barinfo.Endtime == DateTime()) return;
    if (const int glass = firstOpenClaim(glassCount, glassClaim)) GetActivityBarReward(glass);
}

http::Form barForm(BarRequest datatype) {
    return {{"Token", token()}, {"datatype", static_cast<int>(datatype)}};
}

// Guards the uses of home() in this file: an answer may arrive after the home scene has gone.
bool atHome() {
    return static_cast<bool>(CameraMovement::mcamera);
}

std::array<int*, glassCount> claimedFlags(ActivityBarInfo& bar) {
    // Index n stands for glass n + 1. The pointers lead into `bar`, so the array must not outlive
    // it.
    return {&bar.Rewardone, &bar.Rewardtwo, &bar.Rewardthree, &bar.Rewardfour, &bar.Rewardfive};
}

/// After a chance was bought: the panel of extra chances gives way to the confirmation.
void confirmBoughtChance() {
    // Saved before the scene check, so that the purchase is kept even if the player has left the
    // home scene.
    Rewards::save();
    if (!atHome()) return;
    panels::hide(home().barChances().incchance);
    home().barChances().ConfirmChanceUIOpen(BarChances::barChance);
    home().showCounts();
}

void OnJinbiActivityBar(const Json& kv) {
    if (!succeeded(kv)) return;
    TaikingDataCtrl::PlayerMapJiubaAddChance();
    ++DataBaseLoad::_barinfo.Chance;
    // Coins are taken on the server's success, not on the tap: 1200 becomes 700. This has to
    // precede confirmBoughtChance, which saves.
    DataLoader::player.soap -= chanceCoins;
    ComebackPanel::ChangeReturnMissionState(4, chanceCoins);
    TaikingDataCtrl::GoldCost("酒吧购买次数", chanceCoins);
    confirmBoughtChance();
}

/// The glass that a claim's answer names in "Reward", or none with a warning.
std::optional<int> claimedGlassOf(const Json& kv) {
    const std::string text = GetString("Reward", kv);
    const auto glass = tryParseInt(text);
    if (!glass) logs::warn("the bar's claim reply names no glass in \"Reward\": \"{}\"", text);
    return glass;
}

/// Marks the glass that the answer names and grants its goods, shown in the pop-up where there is one. The goods
/// are the answer's "Prop"; a server that does not send them leaves the glass's stage in the bar's list of goods.
void grantGlass(const std::string&, const Json& kv) {
    const std::optional<int> glass = claimedGlassOf(kv);
    if (!glass) return;
    // A number outside 1 to 5 would index past the flags; such an answer grants nothing and only
    // saves.
    if (*glass >= 1 && *glass <= glassCount) {
        *claimedFlags(DataBaseLoad::_barinfo)[*glass - 1] = 1;
        const std::string* stage = DataBaseLoad::_Jiubareward ? DataBaseLoad::_Jiubareward->stage(*glass) : nullptr;
        // A "Prop" that is present wins even when empty. The list of goods is consulted only when
        // it is null, and if that has nothing either, the glass is marked without goods.
        const std::string reward = kv["Prop"].isNull() ? (stage ? *stage : "") : GetString("Prop", kv);
        if (!reward.empty()) return RewardPopup::give(reward, RewardSource::Bar);
    }
    Rewards::save();
}

void OnGuanggaoActivityBar(const Json& kv) {
    if (!succeeded(kv)) return;
    TaikingDataCtrl::PlayerMapJiubaAddChance();
    ++DataBaseLoad::_barinfo.Chance;
    if (!atHome()) return;
    home().barChances().JiubaIncchanceClose();
}

}  // namespace

void GetActivitybar(const ActivityObj& act) {
    // Stored before the request, since OnActivitybar reads is_begin from it and claim names use
    // its id.
    actjiuba = act;
    request(URL_LOAD, {{"Token", token()}, {"datatype", stateDatatype}, {"ActivityId", act.id}}, OnActivitybar);
}

void OnActivitybar(const Json& kv) {
    if (!succeeded(kv)) return;
    const Json& data = kv["Data"][0];
    if (!data.isObject()) return;
    // Filled aside and stored only once all three dates have parsed, so a malformed reply leaves
    // the former state whole.
    ActivityBarInfo bar;
    bar.Level = GetInt("level", data);
    bar.is_weixin = GetInt("is_weixin", data);
    const std::array<int*, glassCount> flags = claimedFlags(bar);
    for (int n = 0; n < glassCount; ++n) {
        // In the order of claimedFlags: the key at n belongs to the flag at n.
        static constexpr std::array keys = {"rewardone", "rewardtwo", "rewardthree", "rewardfour", "rewardfive"};
        *flags[n] = GetInt(keys[n], data);
    }
    bar.Chance = GetInt("chance", data);
    const auto end = replyDate(data, "endtime", "the bar's state"),
               start = replyDate(data, "starttime", "the bar's state"),
               shared = replyDate(data, "weixintime", "the bar's state");
    if (!end || !start || !shared) return;
    bar.Endtime = *end;
    bar.Starttime = *start;
    bar.Weixintime = *shared;
    bar.Open = actjiuba.is_begin;
    DataBaseLoad::_barinfo = bar;
    // Has to follow the assignment above, because it reads Endtime from the stored state and a
    // resent claim sends the stored flags.
    claimLostGlass();
    if (bar.Weixintime.date() == dt.date()) Isweixinfenxiangjiuba = true;

    if (!atHome()) return;
    // Set ahead of the level check, so it also holds for a player who has not passed jiubalevel.
    home().dailyQueue().tanchujiuba = true;
    if (!UnlockLevels::hasPassed(UnlockLevels::jiubalevel)) return;
    home().activityIcons().HuoDongIconOpen("jiuba");
    home().activityIcons().CheckHuoDongIconHide("");
}

void GetAllActivityBarReward(int id) {
    request(URL_LOAD, {{"Token", token()}, {"datatype", rewardsDatatype}, {"activityid", id}},
            OnGetAllActivityBarReward);
}

void OnGetAllActivityBarReward(const Json& kv) {
    if (!succeeded(kv)) return;
    JiubaReward rewards;
    for (const Json& entry : kv["Data"].items())
        if (std::string* stage = rewards.stage(GetInt("sort", entry))) *stage = GetString("prop_data", entry);
    DataBaseLoad::_Jiubareward = rewards;
    // The counterpart of the call in OnActivitybar: whichever of the two replies comes second
    // finds both parts known.
    claimLostGlass();
}

bool GoinActivityBar(std::shared_ptr<Plat> glass, const MapInfo& info) {
    const bool sent = goIn().send(URL_ACTIVITYBAR, barForm(BarRequest::GoIn), OnGoinActivityBar);
    // Returning before the glass is stored keeps a refused second tap from replacing the one whose
    // answer is pending.
    if (!sent) return false;
    map = std::move(glass);
    mapInfo = info;
    return true;
}

bool isGoingIn() {
    return goIn().busy();
}

void OnGoinActivityBar(const Json& kv) {
    // Both are taken out at once, so that nothing of this attempt is left for a later answer; an
    // answer that finds neither is ignored.
    const std::shared_ptr<Plat> glass = std::exchange(map, nullptr);
    const std::optional<MapInfo> info = std::exchange(mapInfo, std::nullopt);
    if (!glass || !info) return;
    const eErrorCode code = GetErrorCode(kv);
    const bool inPlay = static_cast<bool>(Timer::timer);
    // Does not end the handling: a replay refused for this reason still reaches replayRefused
    // below.
    if (code == eErrorCode::ERR_USER_NOT_ONLINE) DataBaseLoad::Islogin = false;
    if (code == eErrorCode::eSuccess) {
        DataBaseLoad::_barinfo.Chance = GetInt("Chance", kv);
        const std::shared_ptr<Plat> level = BarLevels::levelOf(*glass);
        // A replay needs the level still running and a first entry needs the home scene. If the
        // player has left, only the chance count is updated.
        if (info->Is_restart && inPlay)
            ButtonActionController::ArcadeSceneReload(level, *info);
        else if (!info->Is_restart && atHome())
            ButtonActionController::ArcadeScene(level, *info);
    } else if (code == eErrorCode::eNotEnoughChance && info->Is_restart) {
        if (inPlay) Timer::timer->flow().JiubaNoChance();
    } else if (code == eErrorCode::eNotEnoughChance) {
        if (atHome()) home().barChances().JiubaNoChance();
    } else if (info->Is_restart && inPlay) {
        // Refused for another reason, or unanswered: the replay page must go on working.
        Timer::timer->flow().replayRefused();
    }
}

void UploadActivityBar(int level) {
    http::Form form = barForm(BarRequest::Progress);
    form.add("level", level);
    // Nothing waits for this answer, and a failed upload is not repeated here.
    request(URL_ACTIVITYBAR, form, [](const Json&) {});
}

bool GetActivityBarReward(int Reward) {
    // A copy: the flag is raised only in what is sent, and the stored state changes when the
    // answer is granted. With glasses 1 and 2 claimed, claiming 3 sends 1, 1, 1, 0, 0.
    ActivityBarInfo bar = DataBaseLoad::_barinfo;
    const std::array<int*, glassCount> flags = claimedFlags(bar);
    if (Reward >= 1 && Reward <= glassCount) *flags[Reward - 1] = 1;
    http::Form form = barForm(BarRequest::Claim);
    form.add("reward", Reward);
    form.add("activityid", actjiuba.id);
    static constexpr std::array keys = {"rewardone", "rewardtwo", "rewardthree", "rewardfour", "rewardfive"};
    for (int n = 0; n < glassCount; ++n) form.add(keys[n], *flags[n]);
    // Checked before claimName, so a tap during a pending claim does not reach the claim names.
    if (claim().busy()) return false;
    form.add("claim", claimName(glassClaim(Reward)));
    if (!claim().send(URL_ACTIVITYBAR, form, OnGetActivityBarReward)) return false;
    // Set only after a successful send, so that it keeps naming the glass whose answer is awaited.
    claimedGlass = Reward;
    return true;
}

void OnGetActivityBarReward(const Json& kv) {
    // The claim's name is closed by the glass that was asked for, while the goods follow the glass
    // that the answer names.
    const int sent = std::exchange(claimedGlass, 0);
    if (!succeeded(kv)) {
        // Only an unanswered claim keeps its name, to be sent again.
        if (settlesClaim(kv)) closeClaim(glassClaim(sent));
        return;
    }
    logs::info("bar stage claimed: {}", GetString("Reward", kv));
    // A success that names no glass leaves the claim open, so claimLostGlass can send it again.
    if (!claimedGlassOf(kv)) return;
    closeClaim(glassClaim(sent));
    grantGlass(glassClaim(sent), kv);
}

bool WeiXinActivityBar() {
    http::Form form = barForm(BarRequest::Share);
    // The count as it will be after this share; the stored one is raised only when the share is
    // confirmed.
    form.add("is_weixin", DataBaseLoad::_barinfo.is_weixin + 1);
    return extraChance().send(URL_ACTIVITYBAR, form, OnWeiXinActivityBar);
}

bool JinbiActivityBar() {
    http::Form form = barForm(BarRequest::Coins);
    form.add("chancenow", 2);
    return extraChance().send(URL_ACTIVITYBAR, form, OnJinbiActivityBar);
}

bool GuanggaoActivityBar() {
    http::Form form = barForm(BarRequest::Advert);
    form.add("chancenow", 2);
    return extraChance().send(URL_ACTIVITYBAR, form, OnGuanggaoActivityBar);
}

void WeiXinDaily() {
    request(URL_WEIXINDAYILY, {{"Token", token()}}, [](const Json& kv) {
        if (!succeeded(kv)) return;
        const auto time = DateTime::tryParse(GetString("Time", kv));
        if (!time) return logs::warn("the daily share reply has no \"Time\"");
        // Only the day is kept, without the time.
        DataLoader::weixindailytime = time->date();
        Rewards::save();
        logs::info("OnWeiXinDaily");
    });
    logs::info("WeiXinDaily");
}

void GetJiuBaChance(const Ref<JiubaMapObj>& jiuba) {
    _jiuba = jiuba;
    request(URL_ACTIVITYBAR, barForm(BarRequest::Chances), OnJiuBaChance);
}

void OnJiuBaChance(const Json& kv) {
    if (!succeeded(kv)) return;
    const auto date = DateTime::tryParse(GetString("Date", kv));
    if (!date) return logs::warn("the bar's chance reply has no \"Date\"");
    // A glass of a panel that has closed meanwhile is gone, and so is its question.
    if (_jiuba) _jiuba->OpenMap(GetInt("Chance", kv), date->addHours(hoursPerChance));
}

void OnWeiXinActivityBar(const Json& kv) {
    if (!succeeded(kv)) return;
    const auto time = DateTime::tryParse(GetString("Time", kv));
    if (!time) return logs::warn("the bar's share reply has no \"Time\"");
    if (time->date() == dt.date()) Isweixinfenxiangjiuba = true;
    TaikingDataCtrl::PlayerMapJiubaAddChance();
    ActivityBarInfo& bar = DataBaseLoad::_barinfo;
    // Raised before the chance count is checked, so the next share sends the right number even if
    // "Data" cannot be read.
    ++bar.is_weixin;
    const auto chances = tryParseInt(GetString("Data", kv));
    if (!chances) return logs::warn("the bar's share reply has no chance count in \"Data\"");
    // The server's total replaces the count, whereas a purchase with coins adds one to it.
    bar.Chance = *chances;
    confirmBoughtChance();
}

}  // namespace Protocal

namespace {

const statics::Reset resetBar(statics::Order::Features, statics::restore(Protocal::Isweixinfenxiangjiuba));

}  // namespace

namespace {

// Covers what awaits an answer. The names lie in the unnamed namespace inside Protocal, so this
// has to stay in the same source file.
const statics::Reset resetBarState(statics::Order::Features,
                                   statics::restore(Protocal::map, Protocal::mapInfo, Protocal::_jiuba,
                                                    Protocal::claimedGlass));

}  // namespace
