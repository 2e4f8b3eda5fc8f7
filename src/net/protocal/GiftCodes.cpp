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

/// The server's answer for a code that it has seen: "1" unknown, "2" redeemed before, with its goods again, "3" spent.
/// Anything else, such as a lost session, says nothing of the code, which stays awaited.
bool settlesCode(const Json& kv) {
    const std::string why = GetString("Error", kv);
    return GetErrorCode(kv) == eErrorCode::eSuccess || why == "1" || why == "2" || why == "3";
}

/// Grants what an answer gives, once on this device: a success, or a refusal as redeemed, which repeats the goods for
/// a game whose earlier answer was lost, or whose save of them was. Either grants unless the record shows the code as
/// redeemed, whatever became of the earlier answers.
bool settleCode(const Json& kv, const std::string& code) {
    if (!settlesCode(kv)) return false;
    removeCode(awaitedCodesKey, code);
    const bool redeemed = GetErrorCode(kv) == eErrorCode::eSuccess || GetString("Error", kv) == "2";
    if (!redeemed || codesAt(grantedCodesKey).contains(code)) return false;
    addCode(grantedCodesKey, code);
    if (const std::string reward = GetString("Data", kv); !reward.empty())
        RewardPopup::give(reward, RewardSource::RedeemCode);
    return true;
}

}  // namespace

void GetInputCDK(const std::string& cdk) {
    if (RedeemCode::live) RedeemCode::live->connecting(true);
    // Awaited until an answer settles it, so that one that is lost is asked for again at the next launch.
    const std::string code = codeKey(cdk);
    if (!codesAt(grantedCodesKey).contains(code)) addCode(awaitedCodesKey, code);
    const http::Form form = {{"Token", token()}, {"channel", ChannelType}, {"info", cdk}};
    claim(URL_CHECKCDK, form, [code](const Json& kv) {
        RedeemCode::cdkclick = false;
        if (!kv.isObject()) {
            if (RedeemCode::live) RedeemCode::live->failed();
            return;
        }
        const bool granted = settleCode(kv, code);
        if (RedeemCode::live) RedeemCode::live->answered(kv, granted);
    });
}

void RedeemAwaitedCode() {
    for (const std::string& code : codesAt(awaitedCodesKey))
        claim(URL_CHECKCDK, {{"Token", token()}, {"channel", ChannelType}, {"info", code}}, [code](const Json& kv) {
            if (kv.isObject()) settleCode(kv, code);
        });
}

}  // namespace Protocal
