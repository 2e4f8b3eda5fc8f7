#include "net/protocal/GiftCodes.h"

#include "engine/base/Text.h"
#include "engine/storage/Prefs.h"
#include "net/protocal/Protocal.h"
#include "platform/DataBaseLoad.h"
#include "social/account/RedeemCode.h"
#include "store/rewards/RewardPopup.h"

namespace Protocal {
namespace {

/// The gift codes whose answers have not come yet, one a line.
constexpr const char* awaitedCodesKey = "REDEEMCODE";
/// The gift codes whose goods this game has granted: the server refuses them as redeemed from then on, which is no
/// lost answer of theirs.
constexpr const char* grantedCodesKey = "REDEEMEDCODES";

/// Codes are told apart whatever their case and outer blanks.
std::string codeKey(const std::string& code) {
    return toUpper(trim(code));
}

List<std::string> codesAt(const char* key) {
    List<std::string> codes = split(prefs::getString(key), '\n');
    codes.removeIf([](const std::string& code) { return code.empty(); });
    return codes;
}

void addCode(const char* key, const std::string& code) {
    List<std::string> codes = codesAt(key);
    if (codes.contains(code)) return;
    codes.add(code);
    prefs::setString(key, join(codes, "\n"));
}

/// False when the code was not there.
bool removeCode(const char* key, const std::string& code) {
    List<std::string> codes = codesAt(key);
    if (!codes.remove(code)) return false;
    prefs::setString(key, join(codes, "\n"));
    return true;
}

/// Grants what an answer gives, once: a success, or a refusal as redeemed of a code whose earlier answer was lost,
/// that no other answer has settled meanwhile and whose goods were never granted here. Any answer ends the wait for
/// its code.
bool settleCode(const Json& kv, const std::string& code, bool awaited) {
    const bool stillAwaited = removeCode(awaitedCodesKey, code);
    const bool lostRedeem =
        awaited && stillAwaited && GetString("Error", kv) == "2" && !codesAt(grantedCodesKey).contains(code);
    const bool granted = GetErrorCode(kv) == eErrorCode::eSuccess || lostRedeem;
    if (!granted) return false;
    addCode(grantedCodesKey, code);
    if (const std::string reward = GetString("Data", kv); !reward.empty())
        RewardPopup::give(reward, RewardSource::RedeemCode);
    return true;
}

}  // namespace

void GetInputCDK(const std::string& cdk) {
    if (RedeemCode::live) RedeemCode::live->connecting(true);
    // A code whose answer was lost is still awaited: a refusal as redeemed means that it got through.
    const std::string code = codeKey(cdk);
    const bool awaited = codesAt(awaitedCodesKey).contains(code);
    if (!codesAt(grantedCodesKey).contains(code)) addCode(awaitedCodesKey, code);
    const http::Form form = {{"Token", token()}, {"channel", ChannelType}, {"info", cdk}};
    claim(URL_CHECKCDK, form, [code, awaited](const Json& kv) {
        RedeemCode::cdkclick = false;
        if (!kv.isObject()) {
            if (RedeemCode::live) RedeemCode::live->failed();
            return;
        }
        const bool granted = settleCode(kv, code, awaited);
        if (RedeemCode::live) RedeemCode::live->answered(kv, granted);
    });
}

void RedeemAwaitedCode() {
    for (const std::string& code : codesAt(awaitedCodesKey))
        claim(URL_CHECKCDK, {{"Token", token()}, {"channel", ChannelType}, {"info", code}}, [code](const Json& kv) {
            if (kv.isObject()) settleCode(kv, code, true);
        });
}

}  // namespace Protocal
