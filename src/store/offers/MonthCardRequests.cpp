#include "store/offers/MonthCardRequests.h"

#include <algorithm>
#include <utility>

#include "core/DataLoader.h"
#include "daily/tasks/DailyPage.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/scene/Scenes.h"
#include "home/CameraMovement.h"
#include "net/protocal/ClaimNames.h"
#include "net/protocal/LateGrants.h"
#include "net/protocal/Protocal.h"
#include "platform/DataBaseLoad.h"
#include "store/Catalogue.h"
#include "store/offers/ExchangeCards.h"
#include "store/offers/MonthCard.h"
#include "store/rewards/HeldRewards.h"
#include "store/rewards/RewardFlight.h"
#include "store/rewards/RewardPopup.h"

namespace Protocal {
namespace {

constexpr int heldCardDatatype = 16;

std::optional<DateTime> readDate(std::string_view key, const Json& kv) {
    return DateTime::tryParse(GetString(key, kv));
}

http::Form claimForm(MonthCardClaim datatype) {
    return {{"Token", token()}, {"datatype", static_cast<int>(datatype)}};
}

/// The gift and the day's coins are each claimed one request at a time, under a name that stays until the goods are
/// saved: a claim whose answer a kill or an outage took is sent again under it when the card's state comes, and the
/// server answers it with the same goods, once.
void grantCardGoods(const std::string&, const Json& kv);
// The day's coins fly in as they come, and are titled when they come late; the gift has its pop-up either way.
const ClaimKind cardGoods{"month card", heldRewards::told<grantCardGoods, RewardSource::MonthCardCoins>};
std::string goodsClaim(MonthCardClaim datatype) {
    return cardGoods.text(datatype == MonthCardClaim::Gift ? "gift" : "coins");
}
List<MonthCardClaim> claimsOut;

/// The free continue is for the level in play, and so is its name, which lasts as long as that level's scene: a tap
/// after a lost answer goes under it and gets the same continue, and any other level, later today or another day,
/// claims afresh, so a name that a level left open never pays a second continue. A kill ends the level and the name.
struct ContinueClaim {
    int scene = -1;
    std::string name;
};
ContinueClaim continueClaim;
bool continueOut = false;

const std::string& continueClaimName() {
    if (continueClaim.scene != scenes::loadCount()) continueClaim = {scenes::loadCount(), newClaimName()};
    return continueClaim.name;
}

void OnGetUserMonthCard(const Json& kv) {
    is_MonthCardInfoGet = true;
    if (GetErrorCode(kv) != eErrorCode::eSuccess) return;
    const Json& card = kv["Data"];
    const auto lastClaim = readDate("lastsigntime", card), end = readDate("endtime", card);
    const auto nextContinue = readDate("xubutime", card);
    if (!lastClaim || !end || !nextContinue) return logs::warn("the month card's dates cannot be read");
    monthcardinfo = {GetInt("is_getprop", card) == 1, *lastClaim, *end, *nextContinue};
    for (const MonthCardClaim lost : {MonthCardClaim::Gift, MonthCardClaim::DailyCoins})
        if (isClaimOpen(goodsClaim(lost))) UserMonthCardReward(lost);

    if (!CameraMovement::mcamera) return;
    if (!monthcardinfo->is_getprop) {
        home().monthCard().ChangeBuyState();
        if (std::exchange(is_buymonth, false)) home().monthCard().TengyuanOpen();
    }
    home().monthCard().ShowVIP_Glod();
}

void takeGift(const std::string& goods) {
    RewardPopup::give(goods, RewardSource::MonthCard);
    if (monthcardinfo) monthcardinfo->is_getprop = true;
    if (CameraMovement::mcamera) home().monthCard().withdraw();
    if (DataLoader::isMonthCard) GetShiPingQuanYiKey(ExchangeCard::Month);
}

/// The count is coins, whatever the id says.
void SendMonthCardDailyTaskReword(const std::string& _Reward) {
    const List<RewardItem> goods = Rewards::grantable(_Reward);
    if (!goods.empty()) Rewards::incprop(RewardConfig{.Reward = {goods.first().count}});
    if (monthcardinfo) monthcardinfo->LastLoginTime = wallclock::now().date();
    Rewards::save();
    if (!goods.empty())
        RewardFlight::GetRewardAni(fmt::format("{}_{}", static_cast<int>(PropId::Coins), goods.first().count));
    if (!CameraMovement::mcamera) return;
    home().monthCard().ShowVIP_Glod();
    home().dailyPage().showMonthCardCollected();
}

/// Grants the goods that the answer names by its "Datatype": the gift, or the day's coins.
void grantCardGoods(const std::string&, const Json& kv) {
    const std::string datatype = GetString("Datatype", kv);
    const auto claimed = MonthCardClaim(tryParseInt(datatype).value_or(0));
    if (claimed == MonthCardClaim::Gift) return takeGift(GetString("PropData", kv));
    if (claimed == MonthCardClaim::DailyCoins) return SendMonthCardDailyTaskReword(GetString("PropData", kv));
    logs::warn("a month card's goods name no claim in \"Datatype\" \"{}\"; nothing is granted", datatype);
}

}  // namespace

bool hasFreeContinue() {
    return monthcardinfo && monthcardinfo->XubuTime < dt;
}

void GetShopMonthCard() {
    const http::Form form = {
        {"channelType", PhoneType}, {"channel", ChannelType}, {"username", DataBaseLoad::iClientId}};
    request(URL_SHOPMONTHCARD, form, [](const Json& kv) {
        const Offer card = GetErrorCode(kv) == eErrorCode::eSuccess ? readOffer(kv["Data"]) : nullptr;
        if (!card) return;
        card->state = GetInt("state", kv);
        DataLoader::monthcard = card;
        if (GetInt("Is_Buy", kv) == 0 && CameraMovement::mcamera) home().monthCard().offer();
    });
}

void GetUserMonthCard() {
    request(URL_LOAD, {{"Token", token()}, {"datatype", heldCardDatatype}}, OnGetUserMonthCard);
}

void UserMonthCardReward(MonthCardClaim datatype) {
    if (claimsOut.contains(datatype)) return;
    claimsOut.add(datatype);
    http::Form form = claimForm(datatype);
    form.add("claim", claimName(goodsClaim(datatype)));
    claim(URL_MONTHCARD, form, [datatype](const Json& kv) {
        claimsOut.remove(datatype);
        // Only the server's word on the claim ends it; without one the goods may have been handed over.
        if (settlesClaim(kv)) closeClaim(goodsClaim(datatype));
        if (GetErrorCode(kv) == eErrorCode::eSuccess) grantCardGoods(goodsClaim(datatype), kv);
    });
}

void UseMonthCardXubu(MonthCardClaim datatype, std::function<void(bool granted)> answer) {
    if (std::exchange(continueOut, true)) return;
    http::Form form = claimForm(datatype);
    const std::string name = continueClaimName();
    form.add("claim", name);
    claim(URL_MONTHCARD, form, [answer, name, askedIn = scenes::loadCount()](const Json& kv) {
        continueOut = false;
        // Without the server's word the continue may have been spent: the offer stays, and asks again under the name.
        if (!settlesClaim(kv)) return;
        if (continueClaim.name == name) continueClaim = {};
        const bool granted = GetErrorCode(kv) == eErrorCode::eSuccess;
        const auto date = readDate("Data", kv);
        if (date && !granted) dt = *date;
        if (monthcardinfo) monthcardinfo->XubuTime = std::max(date.value_or(dt), dt);
        if (askedIn == scenes::loadCount()) answer(granted);
    });
}

}  // namespace Protocal

namespace {

const statics::Reset resetMonthCardRequests(statics::Order::Features,
                                            statics::restore(Protocal::is_buymonth, Protocal::is_MonthCardInfoGet,
                                                             Protocal::monthcardinfo, Protocal::claimsOut,
                                                             Protocal::continueClaim, Protocal::continueOut));

}  // namespace
