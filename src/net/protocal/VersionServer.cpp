/*
 * Asks the version server for the channel's versions, the game server's address and the launch
 * notices. At launch the versions go to `ContentUpdate`, which compares them with the installed
 * content and asks for the game server itself. After an offline launch `LoginGetURL` does the
 * comparing here, and its chain ends in the login. Both ways leave the versions in `DataBaseLoad`,
 * and the address in `URL` for later requests.
 */
#include "net/protocal/VersionServer.h"

#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "net/protocal/Protocal.h"
#include "net/protocal/Session.h"
#include "net/update/ContentUpdate.h"
#include "platform/DataBaseLoad.h"
#include "platform/launch/SystemNotice.h"

namespace Protocal {
namespace {

/// False, with nothing stored, for a reply that describes no channel.
bool storeVersions(const Json& kv) {
    // Only the first entry is read, and it is checked before anything is stored, so a bad reply
    // leaves the earlier values whole.
    const Json& channel = kv["Data"][0];
    if (GetErrorCode(kv) != eErrorCode::eSuccess || !channel.isObject()) {
        logs::warn("the version server knows no versions for channel {}", ChannelType);
        return false;
    }
    DataBaseLoad::highestversion = GetString("highestversion", channel);
    DataBaseLoad::apkpath = GetString("apkpath", channel);
    DataBaseLoad::onlineversion = GetString("onlineversion", channel);
    DataBaseLoad::heatrenewalpath = GetString("heatrenewalpath", channel);
    return true;
}

ChannelBanInfo readSwitches(const Json& channel) {
    // Keys and fields differ in case here and there, as in "updatetype" for `updateType` and
    // "is_Triple" for `is_triple`.
    return {.is_kefuinfo = GetInt("is_kefuinfo", channel),
            .is_weixin = GetInt("is_weixin", channel),
            .is_cdkey = GetInt("is_cdkey", channel),
            .is_NeedToUpdate = GetInt("is_needtoupdate", channel),
            .updateType = GetInt("updatetype", channel),
            .is_kaipingad = GetInt("is_kaipingad", channel),
            .is_kefuonline = GetInt("is_kefuonline", channel),
            .is_gameopen = GetInt("is_gameopen", channel),
            .is_nativeAd = GetInt("is_nativead", channel),
            .is_triple = GetInt("is_Triple", channel)};
}

void OnGetVersionByChannel(const Json& kv) {
    // Without this the launch would stand waiting until the update's deadline.
    if (!storeVersions(kv)) return ContentUpdate::goOffline();
    DataBaseLoad::_baninfo = readSwitches(kv["Data"][0]);
    prefs::setInt("ISKAIPINGAD", DataBaseLoad::_baninfo.is_kaipingad);
    // Comes after storing, because the download's address starts with the `heatrenewalpath` of
    // this reply.
    ContentUpdate::fetchVersionFile();
}

void OnLoginGetURL(const Json& kv) {
    // The launch is over by now, so a bad reply only means that no login follows.
    if (!storeVersions(kv)) return;
    const auto highest = Version::parse(DataBaseLoad::highestversion);
    const auto online = Version::parse(DataBaseLoad::onlineversion);
    const auto installed = Version::parse(ContentUpdate::GetBDVersion());
    if (highest && online && installed)
        GetLoginVersionServel(serverFor(*installed, *online, *highest));
    else
        logs::warn("the versions cannot be compared, so no game server is chosen");
}

bool storeGameServer(const Json& kv) {
    // On an error the earlier `URL` and `ServerId` stay.
    if (GetErrorCode(kv) != eErrorCode::eSuccess) return false;
    URL = GetString("Data", kv);
    ServerId = GetString("Server", kv);
    return true;
}

void OnGetSystemNotice(const Json& kv) {
    List<SystemMessage> messages;
    if (GetErrorCode(kv) == eErrorCode::eSuccess)
        for (const Json& notice : kv["Data"].items())
            if (notice.isObject()) messages.add({GetString("title", notice), GetString("content", notice)});
    SystemNotice::deliver(messages);
}

}  // namespace

void GetVersionByChannel() {
    HttpAPI::BKPost(Version_Channel, {{"channel", ChannelType}}, OnGetVersionByChannel);
}

void GetVersionServel(ServerType type) {
    // Only stores the answer; the variant that also logs in is `GetLoginVersionServel`.
    HttpAPI::BKPost(Version_ServerUrl, {{"datatype", static_cast<int>(type)}}, storeGameServer);
}

void LoginGetURL() {
    HttpAPI::BKPost(Version_Channel, {{"channel", ChannelType}}, OnLoginGetURL);
}

void GetLoginVersionServel(ServerType type) {
    HttpAPI::BKPost(Version_ServerUrl, {{"datatype", static_cast<int>(type)}}, [](const Json& kv) {
        // The login waits for this reply, as its address is built on the `URL` stored here.
        if (storeGameServer(kv)) LoginToGS();
    });
}

void GetSystemNotice() {
    // Also when the client has been silenced, so that a launch run again never waits for a notice that cannot come.
    HttpAPI::Post(Version_Notice, {{"ChannelType", ChannelType}}, OnGetSystemNotice, [] { SystemNotice::deliver({}); });
}

}  // namespace Protocal
