/*
 * Turns facts of the game into fields and passes them to the reports as lines of the analytics
 * service. The small helpers build the labels, and event and levelEvent fix the order of the
 * fields before send drops the line unless analytics are open. Facts that count once a day or once
 * ever are remembered in preferences, which are touched only while analytics are open. Payments
 * and coin spending also go to other receivers, and those calls do not pass through send.
 */
#include "platform/analytics/TaikingDataCtrl.h"

#include "core/DataLoader.h"
#include "core/timers/TimeMgr.h"
#include "engine/base/Text.h"
#include "engine/storage/Prefs.h"
#include "net/protocal/Protocal.h"
#include "platform/DataBaseLoad.h"
#include "platform/analytics/Reports.h"
#include "platform/host/VelloqSDkCtrl.h"
#include "store/StoreCoinCbj.h"

namespace TaikingDataCtrl {
namespace {

constexpr std::string_view service = "analytics";
// Seconds between a payment's success and its report.
constexpr float chargeDelay = 5;

bool isOpen() {
    return DataBaseLoad::Is_AnalyticsStart;
}

// Pads on the left with zeros: 7 becomes 0007, while 12345 stays whole.
std::string fourDigits(int level) {
    return fmt::format("{:0>4}", level);
}

std::string levelLabel(int level) {
    return "第" + fourDigits(level) + "关";
}

/// The bar's fifteen levels are five stages of three.
std::string stageLabel(int level) {
    // Integer division rounds up to the stage: levels 1 to 3 give 1, level 4 gives (4 + 2) / 3 = 2
    // and level 15 gives 5. A level outside the range is shown as it is.
    return fmt::format("第{}关", level >= 1 && level <= 15 ? (level + 2) / 3 : level);
}

std::string dayLabel(int day) {
    return fmt::format("第{}天", day);
}

std::string today() {
    return wallclock::now().toDateText();
}

// The price is in hundredths, so 600 comes to 6.
std::string yuanOf(const PayInfo& info) {
    return toText(info.goods.price() / 100);
}

void send(const List<std::string>& fields) {
    if (isOpen()) reports::write(service, fields);
}

void event(Words id, Words key, Words value) {
    send({"event", id, key, value});
}

void levelEvent(Words id, int level) {
    event(id, "关卡", levelLabel(level));
}

/// At most once a day.
void dailyEvent(std::string_view preference, Words id, Words key) {
    // The test for isOpen comes first, so a day's event that happens too early is not marked as
    // sent and can still go out later that day.
    if (!isOpen() || prefs::getString(preference) == today()) return;
    prefs::setString(preference, today());
    event(id, key, today());
}

// Answers yes once for a preference and marks it in the same call, so the caller must send its
// event on a yes. While analytics are closed it answers no and marks nothing, which leaves the
// first time still to come.
bool isFirstEver(std::string_view preference) {
    if (!isOpen() || prefs::getInt(preference) != 0) return false;
    prefs::setInt(preference, 1);
    return true;
}

// Does not ask isOpen, so the spending is uploaded even when the matching event is dropped. The
// client id fills the first three places of the text, then come the amount and the purpose.
void reportSpending(Words category, Words amount, Words purpose) {
    Protocal::UploadVelloqData(category, fmt::format("{0}/{0}/{0}/{1}/{2}", DataBaseLoad::iClientId, amount, purpose));
}

// Runs after chargeDelay, so the unlocked level is the one reached by then, not the one at the
// moment of payment. The two attribution calls at the end do not ask isOpen again.
void reportCharge(const PayInfo& info) {
    event(info.goods.ShortName, "关卡", fourDigits(DataLoader::player.Unlocklevel));
    send({"charge success", info.orderid});
    VelloqSDkCtrl::AdTrackingonPay(DataBaseLoad::iClientId, info.orderid, static_cast<int>(info.goods.price()), "CNY");
    reports::write("attribution", {"payment", info.orderid, "weixinpay", "CNY", yuanOf(info)});
}

}  // namespace

void StartMap(int level) {
    send({"mission begin", levelLabel(level)});
}

void MapWin(int level) {
    send({"mission completed", levelLabel(level)});
}

void MapLost(int level, Words info) {
    send({"mission failed", levelLabel(level), info});
}

void PlayerStartMap(int level) {
    levelEvent("关卡进入", level);
}

void PlayerUnlockMap(int level) {
    // Each level has its own preference: level 7 is remembered under LevelStay0007.
    if (isFirstEver("LevelStay" + fourDigits(level))) levelEvent("关卡滞留", level);
}

void PlayerMapWin(int level) {
    levelEvent("关卡胜利", level);
}

void PlayerMapNormalEnd(int level) {
    levelEvent("关卡结束", level);
}

void PlayerMapLost(int level) {
    levelEvent("关卡失败", level);
}

void PlayerMapIllegalEnd(int level) {
    levelEvent("非正常结束关卡", level);
}

void PlayerMapWinStepfivedown(int level) {
    levelEvent("通关剩余0~5步数", level);
}

void PlayerMapWinStepfiveup(int level) {
    levelEvent("通关剩余大于5步数", level);
}

void RegroupInfo(int level) {
    levelEvent("关卡重组情况", level);
}

void setAccountLevel(int level) {
    send({"account level", toText(level)});
}

void PropUse(Words data) {
    event("道具使用情况", "道具名称", data);
}

void PropUseMap(int level) {
    levelEvent("使用道具关卡", level);
}

void PlayerFirstuseprop(int level) {
    levelEvent("首次使用道具关卡", level);
    // The mark is set under the same condition as the event, so a first use that went unreported
    // does not count as reported.
    if (isOpen()) prefs::setInt(SaveKeys::FIRSTUSEPROP_DATA, 1);
}

void BuyProp(Words data) {
    event("购买计费道具", "道具名称", data);
}

void PlayerStartJiubaMap(int level) {
    event("酒吧关卡进入", "关卡", stageLabel(level));
}

void PlayerMapJiubaLost(int level) {
    event("酒吧关卡失败", "关卡", stageLabel(level));
}

void PlayerMapJiubaAddChance() {
    // The value of this event is the date. Unlike the daily events it keeps no preference, so
    // several purchases in a day give several lines.
    event("酒吧活动次数购买", "购买日期", today());
}

void JiubaChanceGoldCost() {
    event("金币消耗情况", "消耗原因", "购买酒吧活动次数");
}

void JiubaJinru() {
    dailyEvent(SaveKeys::JIUBAJINRUQUCHONG_DATA, "酒吧进入去重", "进入日期");
}

void JiubaSuccess() {
    dailyEvent(SaveKeys::JIUBATONGGUANQUCHONG_DATA, "每日酒吧通关", "通关日期");
}

void PintuInfo() {
    dailyEvent(SaveKeys::JINRUPINTU_DATA, "主题屋活动进入用户数", "进入主题屋活动");
}

void PintuJinruInfo(int level) {
    levelEvent("主题屋进入", level);
}

void PintuFailInfo(int level) {
    levelEvent("主题屋失败", level);
}

void PintuSuccess() {
    dailyEvent(SaveKeys::PINTUTONGGUANQUCHONG_DATA, "每日主题屋通关", "通关日期");
}

void PintuSkinGet(Words name) {
    event("主题屋皮肤获得", "皮肤", name);
}

void PintuChanceInfo() {
    dailyEvent(SaveKeys::CHANGEPINTU_DATA, "主题屋购买次数", "购买日期");
}

void PaoPaogetreward(int level) {
    levelEvent("泡泡领奖", level);
}

void PlayerDailySign(Words date) {
    event("七日签到率", "签到日期", date);
}

void DailySevenSign(int day) {
    event("七日签到情况", "签到天数", dayLabel(day));
}

void PlayerNewDailySign(Words date) {
    event("累计签到领奖率", "签到日期", date);
}

void DailyNewSign(int day) {
    event("累计签到领奖情况", "签到天数", dayLabel(day));
}

void DailyTaskFinish(Words data) {
    event("每日任物完成情况", "任务名称", data);
}

void MainMission(Words data) {
    event("主线剧情任务", "任务名称", data);
}

void PlayerQuestionOpen(Words date) {
    event("调查问卷填写", "调用日期", date);
}

void PlayerQuestionSend(Words date) {
    event("调查问卷提交", "提交日期", date);
}

void PlayerNewFinish(Words data) {
    event("新手引导", "引导步骤", data);
}

void GuideInfo(Words name) {
    // The name itself is the preference key, and MengxinInfo uses the same keys: a name sent by
    // one of the two is not sent again by the other. It must also differ from the other
    // preferences of the game.
    if (isFirstEver(name)) event("引导流失埋点", "事件名称", name);
}

void MengxinInfo(Words name) {
    if (isFirstEver(name)) event("萌新福利", "事件名称", name);
}

void GoldCost(Words data, int cost) {
    // Reason and cost share one value: a cost of 30 for "x" is sent as x_30. The upload below
    // takes them apart, as amount and purpose.
    event("金币消耗情况", "消耗原因", fmt::format("{}_{}", data, cost));
    reportSpending("04100", toText(cost), data);
}

void StarCost(Words data) {
    event("星星消耗情况", "消耗原因", data);
}

void UserBuySoap(Words Soap) {
    event("用户购买", "购买金币数", "购买" + Soap);
}

void WeiXinShare() {
    dailyEvent(SaveKeys::WEIXINSHARE_DATA, "微信分享", "分享日期");
}

void PayMap(int level) {
    levelEvent("付费关卡", level);
}

void FristPayMap(int level) {
    if (isFirstEver("首次付费关卡")) levelEvent("首次付费关卡", level);
}

void PayBefore(const PayInfo& info) {
    send({"charge request", info.orderid, info.goods.ShortName, yuanOf(info), "CNY", "0", Protocal::ChannelType});
}

void PaySuccess(const PayInfo& info) {
    // The lambda holds its own copy of info, since the caller's may have changed or gone when the
    // delay is over. The spending upload below does not wait.
    if (isOpen()) TimeMgr::Wait(chargeDelay, [info] { reportCharge(info); });
    reportSpending("04000", toText(info.goods.price()), info.goods.Name);
}

void PaySuccess(Words CPOrderId) {
    // With no more than an order id to go by, this sends the charge line alone, without the event,
    // the attribution or the spending upload. The id is copied into the lambda for the delay.
    if (isOpen()) TimeMgr::Wait(chargeDelay, [CPOrderId] { send({"charge success", CPOrderId}); });
}

void IosPaySuccessEnevt(Words shortName, int level) {
    // Writes straight to the reports, because send would drop the line before analytics have
    // started.
    reports::write(service, {"event", shortName, "关卡", fourDigits(level)});
}

// The price arrives as text in hundredths: 600 is written as 6, and text that is no number counts
// as 0.
void PaySuccess(Words Transactionid, Words price, Words currency) {
    // The install attribution takes the phone store's payments as it takes the host's.
    reports::write("attribution",
                   {"payment", Transactionid, "weixinpay", currency, toText(tryParseDouble(price).value_or(0) / 100)});
}

}  // namespace TaikingDataCtrl
