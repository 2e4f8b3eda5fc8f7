#include "net/protocal/GiftCodes.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/http/Json.h"
#include "engine/storage/Prefs.h"
#include "net/protocal/ClaimNames.h"
#include "net/protocal/LateGrants.h"
#include "net/protocal/Protocal.h"
#include "platform/DataBaseLoad.h"
#include "social/account/RedeemCode.h"
#include "store/rewards/HeldRewards.h"
#include "store/rewards/RewardPopup.h"

namespace Protocal {
namespace {

/// Codes are told apart whatever their case and outer blanks.
std::string codeKey(const std::string& code) {
    return toUpper(trim(code));
}

void grantCodeLate(const std::string& what, const Json& answer);
const ClaimKind codes{"gift code", heldRewards::told<grantCodeLate, RewardSource::RedeemCode>};

std::string codeClaim(const std::string& code) {
    return codes.text(code);
}

/// The codes whose answers have not come yet: those whose claims are open.
List<std::string> awaitedCodes() {
    List<std::string> awaited = openClaimsStartingWith(codes.text(""));
    for (std::string& code : awaited) code = std::string(codes.tail(code));
    return awaited;
}

/// A save of an earlier version listed the awaited codes apart, one a line, some of them with no claim of their own.
constexpr const char* earlierAwaitedCodesKey = "REDEEMCODE";

void takeEarlierAwaitedCodes() {
    if (!prefs::has(earlierAwaitedCodesKey)) return;
    for (const std::string& code : split(prefs::getString(earlierAwaitedCodesKey), '\n'))
        if (!code.empty()) claimName(codeClaim(code));
    prefs::remove(earlierAwaitedCodesKey);
}

/// The server's answer for a code that it has seen: a success, "1" unknown, "2" redeemed before under another claim,
/// "3" spent. Anything else, such as a lost session, says nothing of the code, which stays awaited.
bool settlesCode(const Json& kv) {
    const std::string why = GetString("Error", kv);
    return GetErrorCode(kv) == eErrorCode::eSuccess || why == "1" || why == "2" || why == "3";
}

/// The goods of a redeemed code, shown in the reward pop-up.
void grantCode(const Json& kv) {
    if (const std::string reward = GetString("Data", kv); !reward.empty())
        RewardPopup::give(reward, RewardSource::RedeemCode);
}

void grantCodeLate(const std::string& what, const Json& answer) {
    if (GetString("Data", answer).empty()) return logs::warn("the kept answer of \"{}\" names no \"Data\"", what);
    grantCode(answer);
}

/// Grants what a success gives, once: the server answers this folder's open claim of the code with the same goods
/// for as long as it is sent again, so only the answer that finds the claim still open grants. A "2" is a code
/// redeemed under another claim, on this device or another of the player's, and grants nothing. True for a success.
bool settleCode(const Json& kv, const std::string& code) {
    if (!settlesCode(kv)) return false;
    const bool open = isClaimOpen(codeClaim(code));
    closeClaim(codeClaim(code));
    if (GetErrorCode(kv) != eErrorCode::eSuccess) return false;
    if (open) grantCode(kv);
    return true;
}

void sendCode(const std::string& typed, const std::string& code, HttpAPI::JsonCallback settled) {
    const http::Form form = {
        {"Token", token()}, {"channel", ChannelType}, {"info", typed}, {"claim", claimName(codeClaim(code))}};
    claim(URL_CHECKCDK, form, std::move(settled));
}

}  // namespace

void GetInputCDK(const std::string& cdk) {
    if (RedeemCode::live) RedeemCode::live->connecting(true);
    const std::string code = codeKey(cdk);
    sendCode(cdk, code, [code](const Json& kv) {
        RedeemCode::cdkclick = false;
        if (!kv.isObject()) {
            if (RedeemCode::live) RedeemCode::live->failed();
            return;
        }
        const bool redeemed = settleCode(kv, code);
        if (RedeemCode::live) RedeemCode::live->answered(kv, redeemed);
    });
}

void RedeemAwaitedCode() {
    takeEarlierAwaitedCodes();
    for (const std::string& code : awaitedCodes())
        sendCode(code, code, [code](const Json& kv) {
            if (kv.isObject()) settleCode(kv, code);
        });
}

}  // namespace Protocal
