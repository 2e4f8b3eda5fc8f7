#include "platform/adverts/RewardedAdverts.h"

#include <array>
#include <optional>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "net/protocal/PointsReports.h"
#include "net/protocal/Protocal.h"
#include "platform/DataBaseLoad.h"
#include "platform/adverts/AdvertRewards.h"
#include "platform/adverts/MiliSdkUtil.h"
#include "platform/host/EventObj.h"
#include "platform/host/VelloqSDkCtrl.h"
#include "social/cash/CashStore.h"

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
    // One advert is asked for at a time: a second tap while the first ask is out would show, and pay, two.
    if (datatype == AdvertStep::Ask && std::exchange(askingForAdvert, true)) return;
    const auto OnGetGuanggaoRewaed = [=](const Json& kv) {
        if (datatype == AdvertStep::Ask) askingForAdvert = false;
        if (!succeeded(kv)) return;
        if (GetInt("Chance", kv) == 0) withdrawOffer(adtype);
        if (datatype == AdvertStep::Ask) {
            Protocal::Sendjifensavead();
            adverts::show(adtype, Reward);
        } else {
            adverts::giveReward(adtype, Reward);
            SetAdLog(adtype);
        }
    };
    const http::Form form = {
        {"Token", token()}, {"datatype", static_cast<int>(datatype)}, {"adtype", static_cast<int>(adtype)}};
    // Only the confirmation pays; every outcome of an ask frees the next.
    (datatype == AdvertStep::Confirm ? claim : requestOrNull)(URL_WATCHAD, form, OnGetGuanggaoRewaed);
}

void Protocal::SetAdLog(AdvertType adtype) {
    HttpAPI::Post(URL_ADLOG, {{"Token", token()}, {"adtype", static_cast<int>(adtype)}, {"channel", ChannelType}});
}

namespace {

const statics::Reset resetRewardedAdvertsState(statics::Order::Features, statics::restore(shown, askingForAdvert));

}  // namespace
