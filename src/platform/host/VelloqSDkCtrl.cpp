/*
 * Translates the game's typed functions into named host calls with argument lists. Most go through
 * the local `call`, which logs a warning for a missing method and returns an empty text; those
 * that use `host::call` directly stay silent or handle the absence themselves. `Init` must come
 * before `AfterLogin`, and both before `CommodityPurchase`, or those calls do nothing. Shares are
 * also reported to the missions and analytics here, and page addresses are checked before they are
 * passed on.
 */
#include "platform/host/VelloqSDkCtrl.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "net/protocal/PointsMall.h"
#include "net/protocal/PointsReports.h"
#include "net/protocal/Protocal.h"
#include "platform/analytics/TaikingDataCtrl.h"
#include "platform/host/Host.h"
#include "social/museum/MuseumMissions.h"

namespace VelloqSDkCtrl {
namespace {

// This build's ids with the host's services.
constexpr const char* CPSSN = "0A1B2C3D";
constexpr const char* CPSGameId = "1001";
constexpr const char* CSJ_AppId = "5000001";

/// By the advert's type.
const std::map<int, std::string> videoCodes = {
    {1, "900000101"}, {2, "900000102"}, {4, "900000104"},  {5, "900000105"},  {6, CSJ_Xubu},     {7, "900000107"},
    {8, "900000108"}, {9, "900000109"}, {10, "900000110"}, {11, "900000111"}, {12, "900000111"},
};

// A missing method and one without a result both return "". Code that must tell them apart, as
// `PayGoods` does, has to use `host::call`.
std::string call(Words method, const Host::Arguments& arguments, Words ifMissing) {
    const Host::Result result = host::call(method, arguments);
    if (!result) logs::warn("{}", ifMissing);
    return result.value_or("");
}

std::string call(Words method, const Host::Arguments& arguments = {}) {
    return call(method, arguments, fmt::format("the host has no method \"{}\"", method));
}

// Counts the share when it is requested, before the host has answered, so a share that the player
// then abandons counts as well.
void reportShare() {
    Protocal::reportJifenMission(5);
    MuseumMissions::count(MissionDeed::Shared);
    TaikingDataCtrl::WeiXinShare();
}

// The sharer's details travel in the query. `page.url` must not have a query of its own, as the
// "?" is added here.
void sharePage(const SharedPage& page, const http::Form& query) {
    reportShare();
    call("shareWebPage", {page.url + "?" + query.encoded(), page.msg, page.title, page.description, page.flag});
}

// The lower-case copy serves the scheme check alone, so an address with an upper-case scheme
// passes. The host gets the original, because paths and tokens can depend on case.
void openPage(Words method, Words url, Words ifMissing) {
    const std::string address = toLower(url);
    if (address.starts_with("http://") || address.starts_with("https://"))
        call(method, {url}, ifMissing);
    else
        logs::warn("only http and https addresses are opened");
}

}  // namespace

void Init() {
    isInit = true;
}

// A login before `Init` is dropped and leaves `isLogin` false, so it has to be repeated
// afterwards. Once past that check, the flag is set even if the host lacks the method.
void AfterLogin(Words username, Words userid) {
    if (!isInit) return;
    call("AfterLogin", {username, userid});
    isLogin = true;
}

void SdkLogin() {
    call("SdkLogin", {Protocal::URL}, "渠道登录接口未实现");
}

void YsdkLogin() {
    call("YsdkLogin", {}, "应用宝登录接口未实现");
}

std::string GetYsdkWeixinUserInfo() {
    return call("GetYsdkWeixinUserInfo", {}, "应用宝获取数据接口未实现");
}

void WeiXinLogin() {
    call("weixinlogin", {}, "微信登录接口未实现");
}

void WeiXinAutoLogin(Words code) {
    call("weixinautologin", {code}, "微信自动登录接口未实现");
}

void WixinRefreshToken(Words refresh_token) {
    call("weixinrefreshtoken", {refresh_token}, "微信刷新token接口未实现");
}

void json_AcToken(Words access_token, Words openid) {
    call("getuserinforeq", {access_token, openid}, "微信获取数据接口");
}

void Upload360Data(Words user) {
    call("onGameLoginSuccess", {user}, "360渠道上次数据接口未实现");
}

void CreateRoleDataUpload(Words user) {
    call("createRoleDataUpload", {user}, "创角上传数据接口未实现");
}

void UserLevelDataUpload(int level) {
    call("userLevelDataUpload", {level}, "等级上传数据接口未实现");
}

void AdTrackingLogin(Words userid) {
    call("AdLogin", {userid}, "AdLogin接口未实现");
}

void AdTrackingonPay(Words userid, Words orderId, int amount, Words currencyType) {
    call("AdonPay", {userid, orderId, amount, currencyType}, "AdonPay接口未实现");
}

// Optional for a host: its absence gives no warning, and the same goes for `CPSHelperSerUsername`.
void CPSHelperStart(Words version) {
    host::call("CPSHelperStart", {CPSSN, CPSGameId, version});
}

void CPSHelperSerUsername(Words userid, Words username, Words serverid) {
    host::call("CPSHelperLogin", {userid, username, serverid});
}

// Without both flags this returns silently and sends no answer, so the caller can't expect a
// purchase callback.
void CommodityPurchase(Words server, Words subject, Words body, Words price) {
    if (isInit && isLogin) call("CommodityPurchase", {server, subject, body, price});
}

void PayGoods(int payid, Words user) {
    // Tests whether the method exists, not what it returned: an empty text still means that the
    // host took the payment on, and its outcome comes later as a callback.
    if (host::call("PayGoods", {payid, user, Protocal::ChannelType, Protocal::URL})) return;
    logs::warn("渠道支付接口未实现");
    // The store has put up the waiting overlay, which only an answer takes down.
    host::answer("PurchaseFailed");
}

void AndroidCheckOrderLost() {
    call("checkOrderLost", {}, "安卓检查漏单接口未实现");
}

void AndroidCheckOrderLostByServer(Words url) {
    call("checkOrderLostByServer", {url}, "安卓服务器检查漏单接口未实现");
}

// Does its own reporting instead of calling `reportShare`, so a text share doesn't count for the
// museum mission.
void ShareText(Words msg, int flag) {
    TaikingDataCtrl::WeiXinShare();
    Protocal::Sendjifensaveweixin();
    call("shareText", {msg, flag});
}

void ShareImage(Words msg, int flag) {
    reportShare();
    call("shareImage", {msg, flag});
}

void ShareWebPage(const SharedPage& page) {
    sharePage(page,
              {{"pass_num", page.pass_num}, {"head_id", page.head_id}, {"u_name", page.u_name}, {"u_id", page.u_id}});
}

void ShareWebPageLaxin(const SharedPage& page, Words unionid) {
    sharePage(page, {{"unionid", unionid},
                     {"u_id", page.u_id},
                     {"u_name", page.u_name},
                     {"u_id", page.u_id},
                     {"pass_num", page.pass_num},
                     {"head_id", page.head_id}});
}

void AddQieQun(Words key) {
    call("joinQQGroup", {key});
}

void CopyText(Words info) {
    call("CopyText", {info});
}

// Shares the host method "init" with `InitCSJAd`; the argument is what differs.
void InitAd() {
    call("init", {"Showing on Toast"}, "广告初始化接口未实现");
}

void InitCSJAd() {
    call("init", {CSJ_AppId}, "广告初始化接口未实现");
}

// The same host method as in `showCSJ_VideoAd`, but with the scene number as text and no user id.
// A host has to tell the two forms apart by their arguments.
void showVideoAd(int scene) {
    call("showVideoAd", {toText(scene)}, "渠道激励广告接口未实现");
}

void showCSJ_VideoAd(int scene, Words userid) {
    // Scene 6 sends `CSJ_Xubu`, and 11 and 12 share a code. A scene without an entry, such as 3,
    // sends an empty code, and the check keeps `at` from throwing.
    call("showVideoAd", {videoCodes.contains(scene) ? videoCodes.at(scene) : "", userid}, "渠道激励广告接口未实现");
}

void LoadAD(float x, float y, float w, float h, Words scene, Words userid) {
    call("LoadAllAD", {x, y, w, h, scene, userid}, "预加载广告接口未实现");
}

// Native adverts are optional, so neither showing nor closing one warns if the host lacks it.
void showNativeAd(float x, float y, float w, float h) {
    host::call("showNativeAd", {x, y, w, h});
}

void nativeAdClose() {
    host::call("nativeAdClose");
}

void ShowKaipingAD() {
    call("showkaipingad", {}, "开屏广告接口未实现");
}

// Empty if the host can't supply it, without a warning, so callers must cope with an empty id.
std::string GetImeiId() {
    return host::call("getimeiid").value_or("");
}

void InstallApk(Words apkname) {
    call("installNormal", {apkname});
}

// Returns the id that `GetDownloadProgress` takes. 0 stands for a missing method, an empty result
// or a text that isn't a number.
std::int64_t DownloadFlie(Words url, Words filename, Words fileurl) {
    return tryParseLong(call("Download", {url, filename, fileurl})).value_or(0);
}

// 0 can mean either no progress yet or no usable answer from the host.
int GetDownloadProgress(std::int64_t downloadId) {
    return tryParseInt(call("getProgress", {downloadId})).value_or(0);
}

// Returns without quitting. The game ends when the host answers "onEXITSuccess"; "onEXITFailed"
// changes nothing.
void GameExit() {
    call("GameExit");
}

void OpenBrowser(Words url) {
    openPage("OpenBrowser", url, "安卓网页接口未实现");
}

void OpenWebView(Words url) {
    openPage("OpenWebView", url, "安卓网页游戏接口未实现");
}

}  // namespace VelloqSDkCtrl

namespace {

// Clears both flags at a reset, so the next run has to go through `Init` and `AfterLogin` again
// before it can pay.
const statics::Reset resetVelloqSDkCtrl(statics::Order::Features,
                                        statics::restore(VelloqSDkCtrl::isInit, VelloqSDkCtrl::isLogin));

}  // namespace
