#include "platform/adverts/RewardedAdverts.h"

#include <array>
#include <optional>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/http/Json.h"
#include "engine/storage/Prefs.h"
#include "net/protocal/ClaimNames.h"
#include "net/protocal/LateGrants.h"
#include "net/protocal/PointsReports.h"
#include "net/protocal/Protocal.h"
#include "platform/DataBaseLoad.h"
#include "platform/adverts/AdvertRewards.h"
#include "platform/adverts/MiliSdkUtil.h"
#include "platform/host/EventObj.h"
#include "platform/host/VelloqSDkCtrl.h"
#include "social/cash/CashStore.h"
#include "store/rewards/HeldRewards.h"

namespace {

struct Placement {
    /// Null if nothing switches it off.
    bool* offered;
    /// Its name with `MiliSdkUtil`.
    const char* position;
};

const Placement& placementOf(AdvertType type) {
    static const std::array<Placement, 14> placements = {{
        {&DataBaseLoad::IsGuanggaoA, "zhujiemian"},
        {&DataBaseLoad::IsGuanggaoB, "renwu"},
        {&DataBaseLoad::IsGuanggaoC, ""},
        {&DataBaseLoad::IsGuanggaoD, ""},
        {&DataBaseLoad::IsGuanggaojiuba, "jiuba"},
        {&DataBaseLoad::IsGuanggaoF, "xubu"},
        {&DataBaseLoad::IsGGdaoju, "zhanqian"},
        {&DataBaseLoad::IsGGshuangbei, "sanbei"},
        {&DataBaseLoad::IsGGtili, "tili"},
        {&DataBaseLoad::IsGGreplay, "chongwan"},
        {&DataBaseLoad::IsGGchengjiudouble, ""},
        {&DataBaseLoad::IsGGchengjiuliji, ""},
        {&DataBaseLoad::IsGGzhuanpan, "choujiang"},
        {nullptr, "jifen"},
    }};
    return placements.at(static_cast<int>(type) - 1);
}

struct ShownAdvert {
    AdvertType type;
    RewardConfig ADreward;
};
std::optional<ShownAdvert> shown;
bool askingForAdvert = false;

/// The confirmation goes under a name that stays, with the advert it confirms, until its goods are saved: after a
/// kill or an outage took the answer, the next home start sends it again under that name, and the server answers as
/// before without counting a second advert. Until then no other advert is asked for, which would confirm under it.
void grantLate(const std::string&, const Json& kv);
const Protocal::ClaimKind confirmations{"advert confirmation",
                                        heldRewards::told<grantLate, RewardSource::Questionnaire>};
const std::string confirmationClaim = confirmations.text();
/// The confirmed advert's type and reward row, as "type row".
constexpr const char* confirmedAdvertKey = "AdvertConfirmation";
bool confirming = false;

/// An advert that a confirmation may pay, of its type and reward row; none for a type that no confirmation pays.
std::optional<ShownAdvert> advertOf(std::optional<int> type, std::optional<int> row) {
    if (!type || !row || *type < 1 || *type >= static_cast<int>(AdvertType::CashTask)) return std::nullopt;
    ShownAdvert advert{AdvertType(*type), {}};
    for (const RewardConfig& candidate : DataBaseLoad::MyRewardData)
        if (candidate.id == *row) advert.ADreward = candidate;
    return advert;
}

std::optional<ShownAdvert> confirmedAdvert() {
    const List<std::string> held = split(prefs::getString(confirmedAdvertKey), " ");
    if (held.size() != 2) return std::nullopt;
    return advertOf(tryParseInt(held[0]), tryParseInt(held[1]));
}

/// The goods of a confirmed advert and what follows from it.
void grantWatched(AdvertType type, const RewardConfig& row) {
    adverts::giveReward(type, row);
    Protocal::SetAdLog(type);
}

/// A kept confirmation names the advert and its reward row, as the confirmation sent them.
void grantLate(const std::string&, const Json& kv) {
    const auto number = [&](std::string_view key) -> std::optional<int> {
        if (const auto value = kv[key].integer()) return static_cast<int>(*value);
        return std::nullopt;
    };
    const std::optional<ShownAdvert> advert = advertOf(number("Adtype"), number("RewardId"));
    if (!advert)
        return logs::warn(
            "a kept advert confirmation names no advert in \"Adtype\" and \"RewardId\"; nothing is "
            "granted");
    grantWatched(advert->type, advert->ADreward);
}

void withdrawOffer(AdvertType type) {
    if (bool* offered = placementOf(type).offered) *offered = false;
    if (type == AdvertType::MapGift || type == AdvertType::Mission) adverts::refreshGiftIcon();
}

}  // namespace

void adverts::GuangGaoReward(GuanggaoRewardType row, AdvertType type) {
    std::optional<RewardConfig> reward;
    for (const RewardConfig& candidate : DataBaseLoad::MyRewardData)
        if (candidate.id == static_cast<int>(row)) reward = candidate;
    // Watching it could not be rewarded.
    if (!reward) return logs::warn("the reward table has no row {} for an advert", static_cast<int>(row));
    Protocal::GetGuanggaoRewaed(*reward, Protocal::AdvertStep::Ask, type);
}

void adverts::confirmLost() {
    if (!Protocal::isClaimOpen(confirmationClaim) || confirming) return;
    if (const std::optional<ShownAdvert> advert = confirmedAdvert())
        return Protocal::GetGuanggaoRewaed(advert->ADreward, Protocal::AdvertStep::Confirm, advert->type);
    logs::warn("the save's {} \"{}\" names no advert: its confirmation is dropped", confirmedAdvertKey,
               prefs::getString(confirmedAdvertKey));
    Protocal::closeClaim(confirmationClaim);
    prefs::remove(confirmedAdvertKey);
}

void adverts::show(AdvertType type, RewardConfig reward) {
    shown = {type, std::move(reward)};
    if (DataBaseLoad::isPayChannel())
        VelloqSDkCtrl::showCSJ_VideoAd(static_cast<int>(type), DataBaseLoad::iClientId);
    else if (Protocal::ChannelType == "a1483" || Protocal::ChannelType == "a1491")
        MiliSdkUtil::CreateAd(placementOf(type).position, EventObj::OnOVAdsFinish);
    else
        VelloqSDkCtrl::showVideoAd(static_cast<int>(type));
}

void adverts::confirmWatched() {
    const std::optional<ShownAdvert> advert = std::exchange(shown, std::nullopt);
    if (!advert)
        logs::info("ADreward=null");
    else if (advert->type == AdvertType::CashTask)
        CashStore::doubleRememberedClaim();
    else
        Protocal::GetGuanggaoRewaed(advert->ADreward, Protocal::AdvertStep::Confirm, advert->type);
}

void Protocal::GetGuanggaoRewaed(const RewardConfig& Reward, AdvertStep datatype, AdvertType adtype) {
    const bool confirms = datatype == AdvertStep::Confirm;
    // An advert whose confirmation was lost is paid before another is asked for.
    if (!confirms && isClaimOpen(confirmationClaim)) return adverts::confirmLost();
    // One advert is asked for at a time: a second tap while the first ask is out would show, and pay, two.
    if (!confirms && std::exchange(askingForAdvert, true)) return;
    if (confirms && std::exchange(confirming, true)) return;
    const auto OnGetGuanggaoRewaed = [=](const Json& kv) {
        (confirms ? confirming : askingForAdvert) = false;
        // Only the server's word ends the claim; without one the advert may have been counted.
        if (confirms && settlesClaim(kv)) {
            closeClaim(confirmationClaim);
            prefs::remove(confirmedAdvertKey);
        }
        if (!succeeded(kv)) return;
        if (GetInt("Chance", kv) == 0) withdrawOffer(adtype);
        if (datatype == AdvertStep::Ask) {
            Protocal::Sendjifensavead();
            adverts::show(adtype, Reward);
        } else {
            grantWatched(adtype, Reward);
        }
    };
    http::Form form = {
        {"Token", token()}, {"datatype", static_cast<int>(datatype)}, {"adtype", static_cast<int>(adtype)}};
    if (!confirms) return requestOrNull(URL_WATCHAD, form, OnGetGuanggaoRewaed);
    // Only the confirmation pays; every outcome of either frees the next.
    prefs::setString(confirmedAdvertKey, fmt::format("{} {}", static_cast<int>(adtype), Reward.id));
    form.add("rewardid", Reward.id);
    form.add("claim", claimName(confirmationClaim));
    claim(URL_WATCHAD, form, OnGetGuanggaoRewaed);
}

void Protocal::SetAdLog(AdvertType adtype) {
    HttpAPI::Post(URL_ADLOG, {{"Token", token()}, {"adtype", static_cast<int>(adtype)}, {"channel", ChannelType}});
}

namespace {

const statics::Reset resetRewardedAdvertsState(statics::Order::Features,
                                               statics::restore(shown, askingForAdvert, confirming));

}  // namespace
