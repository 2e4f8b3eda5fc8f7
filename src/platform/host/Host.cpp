/*
 * Connects the game with whichever `Host` is set, in both directions. Calls go out through
 * `host::call`, which turns a failure into an empty result. Answers come in by name through
 * `host::answer`, which looks the name up in a fixed table and posts the handler to run later.
 * Handlers thus never run inside the host's own call.
 */
#include "platform/host/Host.h"

#include <functional>
#include <map>

#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/time/Frame.h"
#include "platform/adverts/MiliSdkUtil.h"
#include "platform/host/EventObj.h"
#include "platform/host/WeiXinSession.h"
#include "platform/launch/Boot.h"
#include "store/purchase/IAPManager.h"
#include "store/rewards/Rewards.h"

namespace host {
namespace {

using Text = const std::string&;

// Not owned. The host has to outlive its connection, so it must be disconnected or replaced before
// it is destroyed.
Host* connected = nullptr;

// The keys are the names that a host sends, so renaming one breaks that host. Several purchase
// events have two spellings with one handler. Handlers that ignore the text are wrapped to fit the
// common signature, and captureless lambdas convert to plain function pointers.
const std::map<std::string, void (*)(Text)> callbacks = {
    {"GetChannelInfo", GameInit::GetChannelInfo},
    {"VelloqAccountRecord", [](Text) { EventObj::VelloqAccountRecord(); }},
    {"onEXITSuccess", [](Text) { frame::requestQuit(); }},
    {"onEXITFailed", [](Text) {}},
    {"toastText", EventObj::toastText},
    {"ShareSuccess", [](Text meg) { eventObj().showShareResult(meg); }},
    {"ShareFailed", [](Text meg) { eventObj().showShareResult(meg); }},

    {"onPurchaseSuccess", [](Text) { eventObj().onPurchaseSuccess(); }},
    {"PurchaseSuccess", [](Text goods) { eventObj().PurchaseSuccess(goods); }},
    {"onPurchaseWaiting", [](Text) { eventObj().PurchaseWaiting(); }},
    {"PurchaseWaiting", [](Text) { eventObj().PurchaseWaiting(); }},
    {"onPurchaseFailed", [](Text) { eventObj().PurchaseFailed(); }},
    {"PurchaseFailed", [](Text) { eventObj().PurchaseFailed(); }},
    {"onPurchaseCancel", [](Text) { eventObj().PurchaseCancel(); }},
    {"PurchaseCancel", [](Text) { eventObj().PurchaseCancel(); }},
    {"GetPayReward", [](Text reward) { eventObj().GetPayReward(Rewards::filterDelivery(reward)); }},

    {"OnStoreInitialized", [](Text) { IAPManager::OnInitialized(); }},
    {"OnStoreInitializeFailed", IAPManager::OnInitializeFailed},
    {"OnStorePurchase", IAPManager::ProcessPurchase},
    {"OnStorePurchaseFailed", IAPManager::OnPurchaseFailed},
    {"OnStorePurchaseDeferred", IAPManager::OnDeferred},

    {"OnInitAd", EventObj::OnInitAd},
    {"OnWatchAdFinish", EventObj::OnWatchAdFinish},
    {"OnAdsFinish", [](Text) { EventObj::OnAdsFinish(); }},
    {"OnAdCallback", MiliSdkUtil::OnAdCallback},

    {"GetWeixinCode", [](Text) { WeiXinSession::GetWeixinCode(); }},
    {"json_AcToken", WeiXinSession::json_AcToken},
    {"json_RefreshToken", WeiXinSession::json_RefreshToken},
    {"json_UserInfo", WeiXinSession::json_UserInfo},
    {"WeixinLoginFailed", [](Text) { WeiXinSession::WeixinLoginFailed(); }},
    {"BdWeixinLogin", [](Text) { WeiXinSession::BdWeixinLogin(); }},
};

}  // namespace

void connect(Host* host) {
    connected = host;
}

Host::Result call(const std::string& method, const Host::Arguments& arguments) {
    Host::Result result;
    // If the host throws, the assignment never happens and `result` stays empty, just as when no
    // host is connected.
    if (connected) logs::guarded(method, [&] { result = connected->call(method, arguments); });
    return result;
}

void answer(const std::string& callback, std::string text) {
    // The name is checked at once, so an unknown one fails in the caller, where it can be traced,
    // and not later in the frame loop.
    const auto entry = callbacks.find(callback);
    if (entry == callbacks.end()) fail("the game has no host callback named \"{}\"", callback);
    // The closure owns the text, because the caller's string may be gone by the time it runs.
    frame::post([run = entry->second, text = std::move(text)] { run(text); });
}

}  // namespace host

namespace {

// Disconnects the host at a reset, as the pointer goes back to its initial null.
const statics::Reset resetHostState(statics::Order::Features, statics::restore(host::connected));

}  // namespace
