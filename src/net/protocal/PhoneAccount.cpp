/*
 * Runs the phone binding as a chain of requests, each started by the reply before it: send a code,
 * check it, look the number up, bind it. `Phone` carries the number from one reply to the next.
 * The binding screen may be gone when a reply comes, so `PhoneBinding::live` is tested before each
 * use, while the chain itself goes on without it.
 */
#include "net/protocal/PhoneAccount.h"

#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "net/protocal/Protocal.h"
#include "platform/DataBaseLoad.h"
#include "platform/host/Host.h"
#include "social/account/PhoneBinding.h"

namespace Protocal {
namespace {

/// The account service's "state" of a code sent, or sent a moment ago.
bool codeWasSent(const std::string& state) {
    return state == "00" || state == "01";
}

}  // namespace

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
    // The token ties the code to this account: the number may be bound to no other.
    requestOrNull(URL_CheckVcode, {{"username", phone}, {"vcode", vcode}, {"Token", token()}}, [](const Json& kv) {
        // A reply that is no object counts as a lost connection, which the screen is told apart
        // from a wrong code.
        if (!kv.isObject()) {
            if (PhoneBinding::live) PhoneBinding::live->lost();
            return;
        }
        if (GetString("state", kv) != "00") {
            if (PhoneBinding::live) PhoneBinding::live->authCodeError();
            return;
        }
        // A binding's reply or the reset may have emptied `Phone` by now; then there is nothing to
        // look up, and the screen is only told that the request has ended.
        if (!Phone.empty()) return GetPhoneNumUser(Phone);
        if (PhoneBinding::live) PhoneBinding::live->settled();
    });
}

void GetPhoneNumUser(const std::string& phone) {
    requestOrNull(URL_GETPHONEUSER, {{"phone", phone}, {"channel", ChannelType}}, [](const Json& kv) {
        if (!kv.isObject()) {
            if (PhoneBinding::live) PhoneBinding::live->lost();
            return;
        }
        const eErrorCode code = GetErrorCode(kv);
        // This error is the way forward: no user has the number, so it can be bound. Success means
        // that it is already in use.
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
        // Cleared on failure too, so another attempt has to go through `SendPhoneNum` again.
        Phone.clear();
        if (!succeeded(kv)) {
            if (!PhoneBinding::live) return;
            if (kv.isObject())
                PhoneBinding::live->settled();
            else
                PhoneBinding::live->lost();
            return;
        }
        DataBaseLoad::UserPhone = GetString("Phone", kv);
        if (PhoneBinding::live) PhoneBinding::live->bound();
    });
}

}  // namespace Protocal

namespace {

const statics::Reset resetPhoneAccount(statics::Order::Features, statics::restore(Protocal::Phone));

}  // namespace
