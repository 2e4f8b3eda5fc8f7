#include "net/protocal/Session.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/http/Http.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "home/CameraMovement.h"
#include "net/SaveNotices.h"
#include "net/activity/ActivityList.h"
#include "net/protocal/Comeback.h"
#include "net/protocal/Harvests.h"
#include "net/protocal/Profile.h"
#include "net/protocal/Protocal.h"
#include "net/protocal/VersionServer.h"
#include "platform/DataBaseLoad.h"
#include "platform/Device.h"
#include "platform/host/VelloqSDkCtrl.h"
#include "store/Catalogue.h"
#include "store/offers/MonthCardRequests.h"

namespace Protocal {
namespace {

/// The host has been told the account, which happens once in a run.
bool is_360Uplload = false;

void sendFirstRequests() {
    LoadProfile();
    GetActivity();
    GetShopMonthCard();
    GetUserMonthCard();
    GetShopTimeLimit();
    GetShopNewMember();
    GetShopGamePlayOn();
    DataBaseLoad::Islogin = true;
    GetStoreGoods();
    GetShouCaiDate();
    GetActivityReturn();
}

void openSession(const std::string& strToken, const std::string& iClientId, bool isNew) {
    DataBaseLoad::IsNet = true;
    setToken(strToken);
    prefs::setString("iClientId", iClientId);
    DataBaseLoad::iClientId = iClientId;
    if (!std::exchange(is_360Uplload, true)) VelloqSDkCtrl::Upload360Data(iClientId);
    // Ahead of the profile, on whose reply the day's sign-in wants the date: a launch without a stored token has had
    // none yet.
    LoadServerdatetime();
    sendFirstRequests();
    VelloqSDkCtrl::AfterLogin(iClientId, iClientId);
    if (isNew) is_newMember = true;
    // The statistics service knows the event by this garbled word.
    UploadVelloqData("02000", fmt::format("{0}/{0}/{0}/-1/\uFFFD\uFFFD\u00BC", iClientId));
}

void takeServerDate(const std::string& text) {
    const auto time = DateTime::tryParse(text);
    if (!time) return logs::warn("the server's date cannot be read");
    home().dt = time->date();
    home().gettime = true;
}

void CallbackLoginToGS(const Json& kv) {
    if (kv["Tips"].integer()) PhoneType = GetInt("Tips", kv);
    const eErrorCode code = GetErrorCode(kv);
    // A reply without a code closes the service, which its own panel says.
    if (code == eErrorCode::eUnknown) QDSX = true;
    if (succeeded(kv))
        openSession(GetString("Token", kv), GetString("iClientId", kv), GetInt("IsNew", kv) == 1);
    else if (code != eErrorCode::eUnknown)
        saveNotices::refusedByServer(saveNotices::Refused::Login);
}

}  // namespace

void connect() {
    if (!http::isReachable()) return;
    if (URL.empty())
        LoginGetURL();
    else
        LoginToGS();
}

void LoginToGS() {
    const std::string deviceId = device::uniqueId();
    // An account made for an id that is not on disk would be lost with it, and the next launch would make another.
    if (!device::isKept()) return logs::warn("no login while the device id cannot be stored");
    request(URL_LOGIN,
            {{"username", ChannelType + deviceId},
             {"channeltype", ChannelType},
             {"gold", DataBaseLoad::player.soap},
             {"version", contentVersion()},
             {"imei", VelloqSDkCtrl::GetImeiId()}},
            CallbackLoginToGS);
}

void LogoutFromGS() {
    request(URL_LOAD, {{"Token", sessionToken()}}, [](const Json&) {});
}

void LoadServerdatetime(std::function<void()> settled) {
    const auto heard = [askedIn = scenes::loadCount(), settled = std::move(settled)](const Json& kv) {
        const bool answered = succeeded(kv);
        if (askedIn != scenes::loadCount() || !CameraMovement::mcamera) return;
        if (answered) takeServerDate(GetString("Data", kv));
        if (settled) settled();
    };
    requestOrNull(URL_GETDATE, {{"Token", token()}}, heard);
}

void LoadVersion() {
    request(URL_GETVERSION, {{"Token", token()}}, [](const Json& kv) {
        if (!succeeded(kv)) return;
        _version.clear();
        for (const Json& entry : kv["Data"].items())
            _version.add({GetInt("id", entry), GetString("versionnum", entry)});
    });
}

void DownLoadABToGS(const std::string& filename, http::Callback Jiexiab) {
    HttpAPI::PostAB(URL_DOWNLOAD, {{"filename", filename}}, std::move(Jiexiab));
}

}  // namespace Protocal

namespace {

const statics::Reset resetSession(statics::Order::Features, statics::restore(Protocal::_version));

}  // namespace

namespace {

const statics::Reset resetSessionState(statics::Order::Features, statics::restore(Protocal::is_360Uplload));

}  // namespace
