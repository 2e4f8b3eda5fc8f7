/*
 * Offers to continue a lost level and hands the level back once the continue is paid for or
 * granted. `SetCountState` builds the page, and `PlayOn` either takes coins or claims the month
 * card's free continue. Coins lead straight to `handBack`; other grants arrive through `IncStep`,
 * which checks whether the level is still waiting. `handBack` sets `is_playon` and starts timers,
 * the last of which, `resumePlay`, returns the state to playing. Until then `awaitsContinue` is
 * false, so a second press or a late grant cannot start another hand-back.
 */
#include "boosters/ContinueOffer.h"

#include "boosters/BoosterBar.h"
#include "boosters/BoosterPurchase.h"
#include "boosters/BoosterUse.h"
#include "boosters/GiftStrip.h"
#include "boosters/PlayAdverts.h"
#include "boosters/ReplayPage.h"
#include "core/DataLoader.h"
#include "core/buttons/PriceColour.h"
#include "core/screen/PanelMotion.h"
#include "core/sound/MusicController.h"
#include "core/sound/SoundController.h"
#include "core/timers/TimeMgr.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/Resolution.h"
#include "match/Supporter.h"
#include "platform/DataBaseLoad.h"
#include "platform/analytics/TaikingDataCtrl.h"
#include "play/GameController.h"
#include "play/StepCounter.h"
#include "play/Timer.h"
#include "play/screen/PopUpHost.h"
#include "store/offers/MonthCardRequests.h"
#include "store/purchase/Purchase.h"

COMPONENT(ContinueOffer) {
    FIELD(outofmove);
    FIELD(ContinuedTifeCost);
    FIELD(firework);
    FIELD(addStepEffPre);
    HANDLER(PlayOn);
    HANDLER(buyContinuePack);
    HANDLER(BuyYueKa);
}

namespace {

const List<int> prices = {600, 800, 1200};
constexpr int packsADay = 2, columnPercent = 2;
const Vec2 besidePack{-220, -388}, alone{0, -388}, afterCardPurchase{0, -366};
constexpr float machineRestartsAt = 0.5f, fireworkAt = 0.8f, playResumesAt = 1.5f;

bool awaitsContinue() {
    return controller().GameState == PlayState::LOST && !Timer::timer->is_playon;
}

void resumePlay() {
    GameController& game = controller();
    Timer::timer->is_playon = false;
    game.GameState = PlayState::PLAYING;
    game.setEnabled(true);
    Supporter::sp->setEnabled(true);
    // The refill of the hand-back may have met the goals.
    game.steps().WinChecker(game.GameType);
}

}  // namespace

void ContinueOffer::SetCountState() {
    if (!awaitsContinue()) return;
    // The order matters: `showAsFree` reads the bonus drawn here to decide whether to show it, and
    // `layOutPack` reads the `Is_MonthXubu` that `showAsFree` sets.
    drawBonus();
    showAsFree(Protocal::hasFreeContinue());
    ContinuedTifeCost->text = toText(price());
    outofmove->at("YueKa")->setActive(DataLoader::monthcard && !Protocal::monthcardinfo);
    panels::open(outofmove, {.plays = false});
    layOutPack();

    Timer& screen = *Timer::timer;
    screen.replay().ShowSoapAndStar();
    if (!DataBaseLoad::IsGuanggaoF || screen.adverts().is_AdsXubu) screen.giftStrip().ShowOutOfMovesLiBao(outofmove);
}

int ContinueOffer::price() const {
    // The first continue costs 600, the second 800, and from the third on the index stays at 2,
    // which gives 1200.
    return prices[std::min(ContinuedTifeTimes, prices.size() - 1)];
}

void ContinueOffer::drawBonus() {
    bonus_.clear();
    if (ContinuedTifeTimes == 1) bonus_ = {BonusPiece::SmallBomb};
    // The draw runs from 0 to 99, so 0 and 1 give a column and the other 98 values a row. The
    // first continue has no bonus, and the second a small bomb.
    if (ContinuedTifeTimes > 1)
        bonus_ = {BonusPiece::Bomb, rng::range(0, 100) < columnPercent ? BonusPiece::Column : BonusPiece::Row};
    if (!bonus_.empty()) BonusPieces::show(bonus_, *outofmove->at("PlayOn/Prop/Back"));
}

void ContinueOffer::showAsFree(bool free) {
    Is_MonthXubu = free;
    const Ref<Object> button = outofmove->at("PlayOn");
    for (const char* part : {"Soap", "Text", "Cost (1)"}) button->at(part)->setActive(!free);
    button->at("Prop")->setActive(!free && !bonus_.empty());
    button->at("tips")->setActive(free);
    outofmove->at("VIPback")->setActive(free);
}

void ContinueOffer::layOutPack() {
    // The pack is left out when it was not loaded, when the stored count has reached 2, or when
    // the continue is free.
    const bool offered = DataLoader::gameplayon && prefs::getInt(SaveKeys::XUBUDATA) < packsADay && !Is_MonthXubu;
    outofmove->at("PlayOn")->setLocalPosition(offered ? besidePack : alone);
    outofmove->at("AdsOn")->setActive(offered);
    if (!offered) return;
    // `Count` is in hundredths, so 600 is shown as ¥6.
    outofmove->at<Text>("AdsOn/Text")->text = "¥" + toText(DataLoader::gameplayon->Count / 100);
    outofmove->at<Image>("AdsOn/ZheKou")->sprite = Sprite::load("MainSceneTop/Layer 5sss");
}

void ContinueOffer::onUpdate() {
    if (!isShown()) return;
    // The balance can change while the page is open, for instance through the store, so the colour
    // is renewed each frame.
    colourByPurse(*ContinuedTifeCost);
    Timer::timer->replay().writeSoapAndStar();
}

bool ContinueOffer::isShown() const {
    return panels::isOpen(outofmove);
}

void ContinueOffer::hide() {
    panels::hide(outofmove);
}

void ContinueOffer::PlayOn() {
    if (!awaitsContinue()) return;
    if (Is_MonthXubu) return claimFreeContinue();
    // Kept in a variable because `price` depends on `ContinuedTifeTimes`: after the increment
    // below, a first continue would be reported as 800 and not 600.
    const int cost = price();
    if (!BoosterPurchase::pay(cost)) return;
    TaikingDataCtrl::GoldCost("关卡续步", cost);
    ++ContinuedTifeTimes;
    // Has to come before `handBack`, which clears `bonus_`.
    BonusPieces::grant(bonus_);
    handBack(stepsOfAContinue);
}

void ContinueOffer::claimFreeContinue() {
    using enum Protocal::MonthCardClaim;
    // The answer may come after the page has closed, so a refusal redraws the page just when it is
    // still shown. Both flags are reset either way, and `SetCountState` then asks anew whether a
    // free continue exists.
    Protocal::UseMonthCardXubu(Is_MonthJustBuy ? ContinueOfNewCard : Continue, [this](bool granted) {
        Is_MonthXubu = Is_MonthJustBuy = false;
        if (granted)
            IncStep(false);
        else if (isShown())
            SetCountState();
    });
}

// Unlike `PlayOn`, this takes no coins, grants no bonus and leaves `ContinuedTifeTimes` alone, so
// the next paid continue does not get dearer.
void ContinueOffer::IncStep(int count, bool is_ad) {
    // A late payment may find the advert's pop-up in the offer's place.
    if (is_ad || awaitsContinue()) Timer::timer->adverts().CloseXuBuGuangGao();
    // A payment may be confirmed when play has gone on in another way.
    if (awaitsContinue())
        handBack(count);
    else
        BoosterUse::AddStep(count);
}

/// The level counts as lost until the steps have arrived.
void ContinueOffer::handBack(int count) {
    Timer& screen = *Timer::timer;
    GameController& game = controller();
    bonus_.clear();
    // Set before anything else starts, since it is what turns away further continues during the
    // hand-back.
    screen.is_playon = true;
    music().restore();
    sounds().Stop();
    game.setEnabled(false);
    Supporter::sp->setEnabled(false);
    game.resolution().dropjewel();

    // Five steps would arrive within 0.8 seconds, well before play resumes at 1.5.
    BoosterUse::AddStep(count);
    // The controller runs again from here on, but the state stays lost and the `Supporter` stays
    // off until `resumePlay`.
    TimeMgr::Wait(machineRestartsAt, [&game] { game.setEnabled(true); });
    if (count > 0)
        TimeMgr::Wait(fireworkAt, [this, &game] {
            const Ref<Object> burst = instantiate(firework, game.step->object().parent());
            burst->setLocalScale(200);
            destroy(burst, 2);
        });
    TimeMgr::Wait(playResumesAt, resumePlay);

    game.boosterBar().ChangePropCount(false);
    screen.popUps().showCloseButton(false);
    screen.popUps().PopUpUIClose();
    // This also saves the coins that `PlayOn` took, as `pay` leaves that to its caller.
    PlayerUtils::playerSave(DataLoader::player);
}

void ContinueOffer::buyContinuePack() {
    Purchase::BuySoap(DataLoader::gameplayon);
}

void ContinueOffer::BuyYueKa() {
    Purchase::BuySoap(DataLoader::monthcard);
}

void ContinueOffer::AfterYuekaBuy() {
    // The card is also sold in the store, which other panels lead to.
    if (!isShown()) return;
    // Makes the next claim ask for the continue of a new card. `showAsFree` then sets
    // `Is_MonthXubu`, which turns `PlayOn` from a payment into that claim.
    Is_MonthJustBuy = true;
    showAsFree(true);
    outofmove->at("YueKa")->setActive(false);
    outofmove->at("AdsOn")->setActive(false);
    outofmove->at("PlayOn")->setLocalPosition(afterCardPurchase);
}

void ContinueOffer::InsAddStepEffect(Ref<Object> at, int num) {
    constexpr float lifetime = 1.2f;
    // The effect hangs under the UI and merely starts at the position of `at`, so hiding `at` does
    // not cut it short.
    const Ref<Object> effect = instantiate(addStepEffPre, at->position(), controller().UI);
    effect->at<Text>("Text")->text = "+" + toText(num);
    destroy(effect, lifetime);
}
