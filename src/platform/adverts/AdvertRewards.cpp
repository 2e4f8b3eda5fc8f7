/*
 * Pays out a watched advert in two steps: the goods of its reward row, then the effect that
 * belongs to its type. Goods go to the saved record, and a pop-up, a flight or the booster slots
 * show them where the scene allows. The effects reach into the home scene, the level or the
 * server. The scene is asked for at the moment of payment, because the player may have moved on
 * since the advert began.
 */
#include "platform/adverts/AdvertRewards.h"

#include "boosters/PlayAdverts.h"
#include "boosters/ReplayPage.h"
#include "boosters/shared/BoosterSlots.h"
#include "core/DataLoader.h"
#include "daily/achievements/RoomHarvest.h"
#include "daily/popups/AdvertOffer.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "events/lottery/LotteryPanel.h"
#include "home/CameraMovement.h"
#include "home/energy/EnergyRefill.h"
#include "net/protocal/Bar.h"
#include "net/protocal/TourDog.h"
#include "platform/DataBaseLoad.h"
#include "play/Timer.h"
#include "play/win/WinUI.h"
#include "store/offers/AdvertOffers.h"
#include "store/rewards/HeldRewards.h"
#include "store/rewards/RewardFlight.h"
#include "store/rewards/RewardPopup.h"

namespace adverts {
namespace {

bool atHome() {
    return scenes::current() == "MapScene";
}

bool inLevel() {
    return scenes::current() == "PlayScene";
}

void addToRecord(const RewardConfig& row) {
    Rewards::incprop(row);
    Rewards::save();
}

void showGoods(const RewardConfig& row) {
    // A held reward waits for a home scene that can show it.
    if (!atHome() && !heldRewards::isHolding()) return addToRecord(row);
    RewardPopup::give(row, RewardSource::Questionnaire, true);
    // `home()` is used only after `atHome()`, since held rewards bring the code here from other
    // scenes too.
    if (atHome() && home().advertOffer().isOpen()) home().advertOffer().CloseTanChuangADS();
}

BoosterChoice timedBoostersOf(const RewardConfig& row) {
    BoosterChoice given;
    // The amount counts table rows from 1: 3 reads index 2, while 0 gives -1, which is no index,
    // so no booster is marked.
    const int timedRow = row.amount(RewardSlot::TimedReward) - 1;
    if (!DataLoader::MyTimeLimitedRewardData.hasIndex(timedRow)) return given;
    for (const PreLevelBooster& booster : PreLevelBooster::all()) {
        // The table lists its rewards in the order of `BoosterKind` starting at Magic, so Magic
        // reads entry 0 and the next kind entry 1. Reordering the enum would mark the wrong
        // boosters. Only the presence of an entry counts, not its amount.
        const int entry = static_cast<int>(booster.kind) - static_cast<int>(BoosterKind::Magic);
        given.*booster.chosen = DataLoader::MyTimeLimitedRewardData[timedRow].Reward[entry].has_value();
    }
    return given;
}

// The goods are recorded and saved first, wherever the player is. While rewards are held only the
// flight follows, and the slots are left alone; outside the home scene nothing more is shown.
void grantBooster(const RewardConfig& row) {
    addToRecord(row);
    if (heldRewards::isHolding()) return RewardFlight::GetRewardAni(row);
    if (atHome()) home().boosterSlots().AdMustUseTimeLimitMapProp(timedBoostersOf(row));
}

void startCooldown(SaveKeys::Key key) {
    // Hours and minutes alone, such as "08:05", without a date: a reader cannot tell today's time
    // from yesterday's.
    prefs::setString(key, wallclock::now().format("HH:mm"));
}

void followUp(AdvertType type) {
    switch (type) {
    case AdvertType::Mission:
        return startCooldown(DataBaseLoad::GUANGGAOBTIME);
    case AdvertType::Spare:
        return startCooldown(DataBaseLoad::GUANGGAOCTIME);
    case AdvertType::TourDog:
        return Protocal::SendWexinShare();
    case AdvertType::ActivityChance:
        Protocal::GuanggaoActivityBar();
        return;
    case AdvertType::Continue:
        // A continue belongs to the running level, so it lapses if the player has left it.
        if (inLevel()) Timer::timer->adverts().grantContinue();
        return;
    case AdvertType::Booster:
        if (atHome()) home().boosterSlots().CheckTimeLimitMapProp();
        if (inLevel()) {
            Timer::timer->replay().CheckPropMapCount(true);
            Timer::timer->replay().MustUseTimeLimitMapProp();
        }
        return;
    case AdvertType::DoubleCoins:
        if (inLevel()) inScene<WinUI>().ShowGuangGaoReward();
        return;
    case AdvertType::Energy:
        return EnergyRefill::AdGetEnergy();
    case AdvertType::Replay:
        if (inLevel()) Timer::timer->adverts().AddADSPropToNextLevel();
        return;
    case AdvertType::DoubleHarvest:
    case AdvertType::HarvestNow:
        if (atHome()) RoomHarvest::afterAdvert(type);
        return;
    case AdvertType::Lottery:
        // The panel may have been closed since the advert began.
        if (const Ref<LotteryPanel> lottery = LotteryPanel::current()) lottery->advertWatched();
        return;
    // These types have no effect beyond the goods of their row.
    case AdvertType::MapGift:
    case AdvertType::CashTask:
        return;
    }
}

}  // namespace

void giveReward(AdvertType type, const RewardConfig& row) {
    // A row of zeros shows no pop-up and saves nothing, but the effect of its type still follows.
    const bool hasGoods = row.Reward.indexIf([](int amount) { return amount != 0; }) >= 0;
    if (hasGoods) (type == AdvertType::Booster ? grantBooster : showGoods)(row);
    followUp(type);
}

void refreshGiftIcon() {
    if (atHome()) AdvertOffers::GuanggaoIcon();
}

}  // namespace adverts
