/*
 * Carries a WeChat login from the host's answers to the start of the game, keeping ids, tokens and
 * their end times in the prefs. A fresh login runs from json_AcToken through askForUserInfo to
 * json_UserInfo; resume joins that path at the user query or, once the access token has run out,
 * at the refresh. The steps return after issuing a request, and the host's next answer carries the
 * chain on. json_UserInfo and WeixinLoginFailed end it, starting the game while isChangeWX is
 * false.
 */
#include "platform/host/WeiXinSession.h"

#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/http/Json.h"
#include "engine/http/Request.h"
#include "engine/render/Picture.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "platform/DataBaseLoad.h"
#include "platform/host/VelloqSDkCtrl.h"
#include "platform/launch/LoginChoice.h"

namespace WeiXinSession {
namespace {

const dataFolder::File avatarFile("avatar.page");
constexpr std::string_view openIdKey = "WeiXinOpenid";
constexpr std::string_view accessTokenKey = "WeiXinAccess_token", accessEndKey = "WeiXinAccessTokenTimeEnd";
constexpr std::string_view refreshTokenKey = "WeiXinRefresh_token", refreshEndKey = "WeiXinRefreshTokenTimeEnd";
constexpr int resumableDays = 25;

// Searches for a missing key, so a negative index means that none is missing. Values are not
// looked at.
bool hasAll(const Json& reply, const List<std::string_view>& keys) {
    return keys.indexIf([&](std::string_view key) { return !reply.has(key); }) < 0;
}

// An end time that cannot be parsed becomes a default DateTime, so the comparison needs no branch
// of its own for it.
bool liesAhead(std::string_view endKey) {
    return DateTime::tryParse(prefs::getString(endKey)).value_or(DateTime()) > wallclock::now();
}

void startGame() {
    // An answer can arrive while there is no launch controller; the start is then dropped.
    if (DataBaseLoad::Data) DataBaseLoad::Data->login().SetLoadNexeScene();
}

void askForUserInfo() {
    VelloqSDkCtrl::json_AcToken(prefs::getString(accessTokenKey), prefs::getString(openIdKey));
}

/// False, with nothing stored, for a malformed reply.
bool storeTokens(const std::string& text) {
    const Json reply = Json::parse(text);
    const std::optional<int> lifetime = tryParseInt(reply["expires_in"].printed());
    // The checks precede the first write, so a bad reply cannot mix new tokens with an old id.
    if (!lifetime || !hasAll(reply, {"openid", "access_token", "refresh_token"})) return false;
    prefs::setString(openIdKey, reply["openid"].printed());
    prefs::setSecret(accessTokenKey, reply["access_token"].printed());
    prefs::setSecret(refreshTokenKey, reply["refresh_token"].printed());
    // Counts on three quarters of the lifetime, so that the token is renewed early: 7200 seconds
    // become 5400. Widening to 64 bits comes first, so tripling a large lifetime cannot overflow
    // an int.
    const std::int64_t trustedSeconds = std::int64_t{*lifetime} * 3 / 4;
    prefs::setString(accessEndKey, wallclock::now().addSeconds(static_cast<double>(trustedSeconds)).toText());
    return true;
}

void fetchAvatar(const std::string& address) {
    http::get(address, [](const http::Reply& reply) {
        const Sprite picture = reply.ok() ? pictureFromBytes(reply.body, avatarFile.path()) : Sprite();
        // A failed download or unreadable picture leaves the current portraits in place.
        if (!picture) return;
        logs::info("微信头像下载成功！");
        DataBaseLoad::WXimage = DataBaseLoad::PPTouXiang = picture;
    });
}

void adoptIdentity(const std::string& unionId, const std::string& nickname, const std::string& avatar) {
    // The union id alone fetches the player's profile, so it is kept like a token.
    prefs::setSecret("WeiXinCode", DataBaseLoad::WeiXinCode = unionId);
    prefs::setString("WeiXinName", DataBaseLoad::WeiXinName = nickname);
    prefs::setString("WeiXinTouxiang", DataBaseLoad::WeiXinTouxiang = avatar);
    if (!avatar.empty()) fetchAvatar(avatar);
}

}  // namespace

bool canResume() {
    for (const std::string_view key : {openIdKey, accessTokenKey, refreshTokenKey})
        if (prefs::getString(key).empty()) return false;
    // The access token's end is not tested here, because resume can renew that token; the refresh
    // token has no such fallback.
    return liesAhead(refreshEndKey);
}

void resume() {
    if (liesAhead(accessEndKey))
        askForUserInfo();
    else
        VelloqSDkCtrl::WixinRefreshToken(prefs::getString(refreshTokenKey));
}

void GetWeixinCode() {
    logs::info("微信授权成功");
    // A new authorisation ends the account switch, so answers may start the game again. Setting
    // is_startGame also stops the timeout in LoginChoice::resumeSession from acting.
    isChangeWX = false;
    DataBaseLoad::is_startGame = true;
}

void json_AcToken(const std::string& str) {
    logs::info("微信AcToken：");
    if (!storeTokens(str)) return WeixinLoginFailed();
    // Set here and not in storeTokens, so a refresh does not extend it: the 25 days run from the
    // last full login.
    prefs::setString(refreshEndKey, wallclock::now().addDays(resumableDays).toText());
    askForUserInfo();
}

void json_RefreshToken(const std::string& str) {
    logs::info("微信刷新Token后：");
    if (!storeTokens(str)) return WeixinLoginFailed();
    askForUserInfo();
}

void json_UserInfo(const std::string& str) {
    logs::info("微信获取玩家数据结果:");
    const Json user = Json::parse(str);
    // Fields that are not used below, such as "city", are required too; a reply without one of
    // them counts as a failed login.
    if (!hasAll(user,
                {"openid", "nickname", "sex", "province", "city", "country", "headimgurl", "privilege", "unionid"}))
        return WeixinLoginFailed();
    adoptIdentity(user["unionid"].printed(), user["nickname"].printed(), user["headimgurl"].printed());
    logs::info("微信登录成功~~！进入游戏");
    // During an account switch the identity above is still adopted, but the game does not start.
    if (!isChangeWX) startGame();
}

void WeixinLoginFailed() {
    logs::info("微信登录失败~~！进入游戏");
    if (!isChangeWX) startGame();
}

// Stores no openid or tokens, so canResume answers as before, and starts the game without asking
// isChangeWX.
void BdWeixinLogin() {
    adoptIdentity("oTestOrchardHousePlayer00001", "果园访客", "");
    startGame();
}

}  // namespace WeiXinSession

namespace {

const statics::Reset resetWeiXinSession(statics::Order::Features, statics::restore(WeiXinSession::isChangeWX));

}  // namespace
