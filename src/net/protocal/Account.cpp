#include "net/protocal/Account.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/storage/Prefs.h"
#include "net/protocal/Protocal.h"
#include "platform/DataBaseLoad.h"
#include "platform/host/Host.h"
#include "social/account/PhoneBinding.h"
#include "social/account/RedeemCode.h"
#include "store/offers/ExchangeCards.h"
#include "store/rewards/RewardPopup.h"

namespace Protocal {
namespace {

/// The gift code whose answer has not come yet.
constexpr const char* awaitedCodeKey = "REDEEMCODE";

/// Codes are told apart whatever their case and outer blanks.
std::string codeKey(const std::string& code) {
    return toUpper(trim(code));
}

bool isAwaitedCode(const std::string& code) {
    return !code.empty() && prefs::getString(awaitedCodeKey) == codeKey(code);
}

void awaitCode(const std::string& code) {
    prefs::setString(awaitedCodeKey, codeKey(code));
}

/// Grants what an answer gives, once: a success, or a refusal as redeemed of a code whose earlier answer was lost
/// and that no other answer has settled meanwhile. Any answer ends the wait for its code.
bool settleCode(const Json& kv, const std::string& code, bool awaited) {
    const bool stillAwaited = isAwaitedCode(code);
    if (stillAwaited) prefs::remove(awaitedCodeKey);
    const std::string reward = GetString("Data", kv);
    const bool granted =
        GetErrorCode(kv) == eErrorCode::eSuccess || (awaited && stillAwaited && GetString("Error", kv) == "2");
    if (granted && !reward.empty()) RewardPopup::give(reward, RewardSource::RedeemCode);
    return granted;
}

/// The account service's "state" of a code sent, or sent a moment ago.
bool codeWasSent(const std::string& state) {
    return state == "00" || state == "01";
}

}  // namespace

void GetInputCDK(const std::string& cdk) {
    if (RedeemCode::live) RedeemCode::live->connecting(true);
    // A code whose answer was lost is still awaited: a refusal as redeemed means that it got through.
    const bool awaited = isAwaitedCode(cdk);
    awaitCode(cdk);
    const http::Form form = {{"Token", token()}, {"channel", ChannelType}, {"info", cdk}};
    requestOrNull(URL_CHECKCDK, form, [cdk, awaited](const Json& kv) {
        RedeemCode::cdkclick = false;
        if (!kv.isObject()) {
            if (RedeemCode::live) RedeemCode::live->failed();
            return;
        }
        const bool granted = settleCode(kv, cdk, awaited);
        if (RedeemCode::live) RedeemCode::live->answered(kv, granted);
    });
}

void RedeemAwaitedCode() {
    const std::string code = prefs::getString(awaitedCodeKey);
    if (code.empty()) return;
    requestOrNull(URL_CHECKCDK, {{"Token", token()}, {"channel", ChannelType}, {"info", code}}, [code](const Json& kv) {
        if (kv.isObject()) settleCode(kv, code, true);
    });
}

void SendPhoneNum(const std::string& phone) {
    Phone = phone;
    requestOrNull(URL_SendVcode, {{"username", phone}}, [](const Json& kv) {
        const std::string state = GetString("state", kv);
        if (!codeWasSent(state)) return logs::info("the account service sent no code ({})", state);
        if (const std::string sms = GetString("sms", kv); !sms.empty()) host::call("showSms", {sms});
        if (PhoneBinding::live) PhoneBinding::live->codeSent();
    });
}

void CheckVcode(const std::string& phone, const std::string& vcode) {
    requestOrNull(URL_CheckVcode, {{"username", phone}, {"vcode", vcode}}, [](const Json& kv) {
        if (GetString("state", kv) != "00") {
            if (PhoneBinding::live) PhoneBinding::live->authCodeError();
            return;
        }
        if (!Phone.empty()) return GetPhoneNumUser(Phone);
        if (PhoneBinding::live) PhoneBinding::live->settled();
    });
}

void GetPhoneNumUser(const std::string& phone) {
    requestOrNull(URL_GETPHONEUSER, {{"phone", phone}, {"channel", ChannelType}}, [](const Json& kv) {
        const eErrorCode code = GetErrorCode(kv);
        if (code == eErrorCode::ERR_LOAD_DATA) return Bindingphone(Phone);
        if (!PhoneBinding::live) return;
        if (code == eErrorCode::eSuccess)
            PhoneBinding::live->PhoneHasUse();
        else
            PhoneBinding::live->settled();
    });
}

void Bindingphone(const std::string& phone) {
    const http::Form form = {{"phone", phone}, {"Token", token()}, {"channel", ChannelType}};
    requestOrNull(URL_BINDINGPHONE, form, [](const Json& kv) {
        Phone.clear();
        if (!succeeded(kv)) {
            if (PhoneBinding::live) PhoneBinding::live->settled();
            return;
        }
        DataBaseLoad::UserPhone = GetString("Phone", kv);
        if (PhoneBinding::live) PhoneBinding::live->bound();
    });
}

}  // namespace Protocal
