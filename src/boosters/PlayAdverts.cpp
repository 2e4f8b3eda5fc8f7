/*
 * Handles two rewarded adverts around a lost level. The last chance opens in place of the continue
 * offer; its reward adds steps, and declining leads to the replay page. The replay button shows
 * two bonuses drawn in advance, which wait in `replayBonus_` until the reward is confirmed. Both
 * adverts share a reward type and are told apart by their AdvertType.
 */
#include "boosters/PlayAdverts.h"

#include "boosters/ContinueOffer.h"
#include "boosters/ReplayPage.h"
#include "core/screen/PanelMotion.h"
#include "core/timers/Func.h"
#include "engine/base/Random.h"
#include "engine/scene/Fields.h"
#include "home/UnlockLevels.h"
#include "home/energy/Energy.h"
#include "platform/DataBaseLoad.h"
#include "platform/adverts/RewardedAdverts.h"
#include "play/GameController.h"
#include "play/Timer.h"
#include "play/screen/LevelFlow.h"

COMPONENT(PlayAdverts) {
    FIELD(TanChuangADS);
    FIELD(adstart);
    HANDLER(watchToContinue);
    HANDLER(CloseTanChuangADS);
    HANDLER(AdRestart);
}

namespace {

constexpr int stepsOfAnAdvert = 3;
constexpr float pressSeconds = 0.2f;

// Removes what it draws, so a second draw can't repeat the first. The list must not be empty.
BonusPiece takeAny(List<BonusPiece>& options) {
    const int drawn = rng::range(0, options.size());
    const BonusPiece taken = options[drawn];
    options.removeAt(drawn);
    return taken;
}

}  // namespace

bool PlayAdverts::offersLastChance() const {
    return DataBaseLoad::IsGuanggaoF && !is_AdsXubu && !isShwoXuBuADS;
}

void PlayAdverts::OpenTanChuangADS() {
    // Set on opening, so declining uses the chance up too. When CloseTanChuangADS() calls
    // GotoRestart(), that goes on to the page instead of opening this pop-up again.
    isShwoXuBuADS = true;
    Timer::timer->continueOffer().hide();
    panels::open(TanChuangADS);
}

void PlayAdverts::watchToContinue() {
    adverts::GuangGaoReward(GuanggaoRewardType::GuanggaoD1, AdvertType::Continue);
}

void PlayAdverts::CloseTanChuangADS() {
    panels::hide(TanChuangADS);
    Timer::timer->replay().GotoRestart();
}

void PlayAdverts::grantContinue() {
    // The exchange lets a repeated confirmation in the same try add nothing.
    if (!std::exchange(is_AdsXubu, true)) Timer::timer->continueOffer().IncStep(stepsOfAnAdvert, true);
}

void PlayAdverts::CloseXuBuGuangGao() {
    panels::hide(TanChuangADS);
}

bool PlayAdverts::offersReplay() {
    return DataBaseLoad::IsGGreplay && GameController::isMainLevel() &&
           UnlockLevels::hasPassed(UnlockLevels::ggreplaylevel);
}

void PlayAdverts::GetAdrestartProp() {
    List<BonusPiece> options = {BonusPiece::Bomb, BonusPiece::SmallBomb, BonusPiece::Row, BonusPiece::Column,
                                BonusPiece::ExtraSteps};
    replayBonus_ = {takeAny(options), takeAny(options)};
    adstart->setActive(true);
    BonusPieces::show(replayBonus_, *adstart->at("Prop/Back"));
}

void PlayAdverts::AdRestart() {
    Func::PlayAnim(adstart, "Button5-11");
    TimeMgr::Wait(pressSeconds, [] {
        // Energy is tested before the advert, so that nobody watches one for a try that can't
        // start.
        if (Energy::canStartLevel())
            adverts::GuangGaoReward(GuanggaoRewardType::GuanggaoD1, AdvertType::Replay);
        else
            Timer::timer->flow().offerEnergyRefill();
    });
}

void PlayAdverts::AddADSPropToNextLevel() {
    // The confirmation may come when another try has begun.
    if (replayBonus_.empty()) return;
    // Emptied as it is granted, so a second confirmation stops at the test above.
    BonusPieces::grant(std::exchange(replayBonus_, {}));
    // In any other state the bonuses are granted, but the running try is left alone.
    if (controller().GameState == PlayState::LOST) Timer::timer->flow().replayAfterAdvert();
}
