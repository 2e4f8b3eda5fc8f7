/*
 * Builds the addresses of the game's web pages from settings and server data and passes them to
 * `VelloqSDkCtrl`, which checks the scheme before the host sees them.
 */
#include "platform/host/OpenUrl.h"

#include "engine/base/Log.h"
#include "engine/http/Form.h"
#include "events/records/ActivityRecords.h"
#include "net/Settings.h"
#include "platform/DataBaseLoad.h"
#include "platform/host/VelloqSDkCtrl.h"

namespace OpenUrl {

void WebGame(int type) {
    const std::string& address = DataBaseLoad::MyWebGameUrlInfo.Url;
    // A type that is neither constant opens nothing, though the address is still logged.
    if (type == inWebView) VelloqSDkCtrl::OpenWebView(address);
    if (type == inBrowser) VelloqSDkCtrl::OpenBrowser(address);
    logs::info("{}", address);
}

void KefuWeb() {
    VelloqSDkCtrl::OpenBrowser(Settings::chatHost + "/cgi/wpa.php?ln=1&key=" + http::escape(Settings::chatKey));
}

void Openweb(const std::string& code, int activityid) {
    // This value of `JifenType` selects the beta host.
    constexpr int betaEvent = 999;
    const std::string page =
        Protocal::JifenType == betaEvent ? Settings::betaEventHost + "/event/act/" : Settings::eventHost + "/event/act";
    // The code is escaped so that an "&" or "=" in it can't be read as part of the query.
    VelloqSDkCtrl::OpenWebView(fmt::format("{}?tp=1&token={}&activityid={}", page, http::escape(code), activityid));
}

void OpenUpdateweb(const std::string& url) {
    VelloqSDkCtrl::OpenWebView(url);
}

}  // namespace OpenUrl
