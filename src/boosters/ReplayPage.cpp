/*
 * Ends a try and offers the next one. GotoRestart(), from the continue offer, and IsRestart(),
 * from quitting, both record the loss and lead to open(), which clears the other panels away,
 * shows the page and fills it with either the advert replay or the gift strip. showNextLevel()
 * uses the same page without recording a loss. The booster slots hold the player's choice, which
 * is read through choice(), and failures are counted in the saved preferences.
 */
#include "boosters/ReplayPage.h"

#include "boosters/ActivityHeader.h"
#include "boosters/BoosterPurchase.h"
#include "boosters/ContinueOffer.h"
#include "boosters/GiftStrip.h"
#include "boosters/PlayAdverts.h"
#include "boosters/shared/BoosterSlots.h"
#include "core/DataLoader.h"
#include "core/player/PLayerInfo.h"
#include "core/screen/PanelMotion.h"
#include "core/timers/Func.h"
#include "core/timers/Ulti.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Frame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/milestones/MilestonePanel.h"
#include "home/energy/Energy.h"
#include "platform/analytics/TaikingDataCtrl.h"
#include "play/GameController.h"
#include "play/Timer.h"
#include "play/screen/PopUpHost.h"
#include "tutorial/PlayGuideCtrl.h"

COMPONENT(ReplayPage) {
    FIELD(Replay);
    FIELD(restartRoom);
    FIELD(header);
    FIELD(RePlayDaoJu);
    FIELD(DaoJuHelp);
    FIELD(mapfinger);
    FIELD(slots);
    HANDLER(GotoRestart);
    HANDLER(IsRestart);
    HANDLER(ConitnueGame);
    HANDLER(RePlayDaoJuHelpOpen);
    HANDLER(RePlayDaoJuHelpClose);
}

namespace {

/// Quitting with more steps left than this is not a failure.
constexpr int mostStepsOfAFailure = 8;
constexpr int triesBeforeHint = 4;
constexpr float hintDelay = 0.7f, hintSeconds = 4.8f;
const Vec2 besideAdvert{-222, -439};
constexpr float scaleBesideAdvert = 0.85f;

/// It counts against the unlocked level, whichever was played.
void countFailure() {
    if (!GameController::isMainLevel()) return;
    const int level = DataLoader::player.Unlocklevel;
    // The default of -1 stands for no earlier failure. With level 12 and a count of 2 saved,
    // another failure at 12 gives 3, while one at 13 starts again at 1.
    const bool again = prefs::getInt(SaveKeys::FAILLEVEL_DATA, -1) == level;
    prefs::setInt(SaveKeys::FAILLEVEL_DATA, level);
    prefs::setInt(SaveKeys::FAILCOUNT_DATA, again ? prefs::getInt(SaveKeys::FAILCOUNT_DATA) + 1 : 1);
}

// Bar and jigsaw levels send one event, whether quit or lost. Other levels also send the reason:
// quit by hand, or steps used up.
void reportLoss(bool quit) {
    using namespace TaikingDataCtrl;
    const int level = PLayerInfo::MapPlayer->Level;
    if (GameController::is_Bar) {
        PlayerMapJiubaLost(level);
    } else if (GameController::is_Pintu) {
        PintuFailInfo(level);
    } else if (quit) {
        PlayerMapIllegalEnd(level);
        MapLost(level, "手动退出");
    } else {
        PlayerMapLost(level);
        MapLost(level, "步数耗尽");
        PlayerMapNormalEnd(level);
    }
}

/// The strongest of which the player has a lasting one; null for none.
const PreLevelBooster* boosterToSuggest() {
    // The outer loop runs over the kinds from strongest to weakest, so their order here decides
    // the result, not the order of all(). The returned pointer leads into all()'s list, which has
    // to outlive it.
    Player& player = DataLoader::player;
    for (const BoosterKind kind : {BoosterKind::Six, BoosterKind::Magic, BoosterKind::BoomHv, BoosterKind::AddStep})
        for (const PreLevelBooster& booster : PreLevelBooster::all())
            if (booster.kind == kind && player.Unlocklevel >= booster.unlockLevel &&
                boosterStock::permanent(player, kind) > 0)
                return &booster;
    return nullptr;
}

// Called for every chosen booster, but only BoomHv ends the lesson. ofType() must know the type,
// since its result isn't tested.
void endMultiBombLesson(int chosenType) {
    if (PreLevelBooster::ofType(chosenType)->kind == BoosterKind::BoomHv) PlayGuideCtrl::_guide->multiBombChosen();
}

// Takes only the height from the marker; the bar keeps its own x.
void slideCounters(const Object& marker) {
    constexpr float seconds = 0.5f;
    const Ref<Object> bar = controller().SoapAndStar;
    Ulti::MoveTo(bar, Vec2(bar->localPosition().x, marker.localPosition().y), seconds);
}

}  // namespace

void ReplayPage::onCreate() {
    slots->onEmptySlot.addListener([](int type) { Timer::timer->boosterPurchase().ShowDaoJuBuyPanelAgain(type); });
    slots->onChosen.addListener(endMultiBombLesson);
    // Stays off until CheckPropMapCount() is called with true.
    slots->offersAdverts = false;
}

/// Unlimited energy may be bought, or run out, while the page is open.
void ReplayPage::onUpdate() {
    if (!Replay->activeInTree()) return;
    // Asked anew in each frame, so the price on both buttons appears or vanishes without the page
    // being reopened.
    const bool costsEnergy = GameController::isMainLevel() && !Energy::isUnlimited();
    for (const char* button : {"Restart", "Next"})
        for (const char* part : {"Row/Icon", "Row/Cost"}) Replay->at(button)->at(part)->setActive(costsEnergy);
}

void ReplayPage::GotoRestart() {
    Timer& screen = *Timer::timer;
    // While the last chance is still to be had, nothing is counted or reported, because the try
    // may yet go on. If it is declined, this method runs again with the offer hidden, and the loss
    // is recorded once.
    if (screen.continueOffer().isShown() && screen.adverts().offersLastChance())
        return screen.adverts().OpenTanChuangADS();

    countFailure();
    reportLoss(false);
    open();
}

void ReplayPage::IsRestart() {
    GameController& game = controller();
    // With 8 steps left, quitting counts as a failure; with 9 it doesn't, though reportLoss()
    // still reports it.
    if (game.GameStep <= mostStepsOfAFailure) countFailure();
    reportLoss(true);
    game.GameState = PlayState::LOST;
    frame::setTimeScale(1);

    // No move has been made, so the replay page is skipped. The failure count and the report above
    // have been dealt with by then.
    if (game.Step == 0) {
        Timer::timer->continueOffer().hide();
        return Timer::timer->popUps().PopUpUIClose();
    }
    open();
    // The finger waits 0.7 s after the page opens, and appears only from the fourth try on by the
    // saved count.
    if (prefs::getInt(Timer::MAPFALLTIME) >= triesBeforeHint)
        TimeMgr::Wait(hintDelay, [this] { pointAtOwnedBooster(); });
}

// The shared end of both ways out of a try. The other panels go first, then the page is shown, and
// only then are its offer and timed boosters filled in.
void ReplayPage::open() {
    PopUpHost& host = Timer::timer->popUps();
    Timer::timer->continueOffer().hide();
    HideSoapAndStar();
    panels::hide(host.pause);
    host.showOnly(host.G03);
    host.ComfirmShow();
    chooseOffer();
    MustUseTimeLimitMapProp();
    if (GameController::isMainLevel())
        Timer::timer->milestones().LiChengBeiOpen();
    else
        Timer::timer->milestones().LiChengBeiClose();
}

void ReplayPage::chooseOffer() {
    Timer& screen = *Timer::timer;
    // The page has one or the other: the gift strip is filled only when no advert replay is
    // offered. For the advert button, "Restart" moves aside and shrinks to 0.85.
    if (!PlayAdverts::offersReplay()) return screen.giftStrip().ShowOutOfMovesLiBao(Replay);
    Replay->at("Restart")->setLocalPosition(besideAdvert);
    Replay->at("Restart")->setLocalScale(scaleBesideAdvert);
    screen.adverts().GetAdrestartProp();
}

void ReplayPage::pointAtOwnedBooster() {
    const PreLevelBooster* booster = boosterToSuggest();
    if (!booster) return;
    // Only x follows the slot; the finger keeps its height.
    mapfinger->setPosition(Vec2(slots->slotOf(*booster)->position().x, mapfinger->position().y));
    mapfinger->at<Image>("Image")->sprite = Sprite::load("MainSceneTop/finger");
    mapfinger->setActive(true);
    Func::DelayedSetable(hintSeconds, mapfinger, false);
}

// Doesn't go through open(), so it counts no failure and chooses no offer.
void ReplayPage::showNextLevel(int level) {
    Timer::timer->popUps().comfirmLevel->text = toText(level);
    panels::open(Replay, {.plays = false});
    Replay->at("Restart")->setActive(false);
    Replay->at("Next")->setActive(true);
    restartRoom->at("Lost")->setActive(false);
}

void ReplayPage::ConitnueGame() {
    controller().GameState = PlayState::PLAYING;
    frame::setTimeScale(1);
    Timer::timer->popUps().PopUpUIClose();
}

BoosterChoice ReplayPage::choice() const {
    return slots->choice;
}

void ReplayPage::CheckPropuse() {
    slots->CheckPropuse(!GameController::isMainLevel());
}

void ReplayPage::CheckPropMapCount(bool is_adshow) {
    restartRoom->setActive(GameController::isMainLevel());
    header->showFor(*PLayerInfo::MapPlayer);
    CheckPropuse();
    // Set before the slots are redrawn, so that empty ones can show the advert at once. False
    // leaves an earlier true in place.
    if (is_adshow) slots->offersAdverts = true;
    slots->CheckTimeLimitMapProp(is_adshow);
}

void ReplayPage::MustUseTimeLimitMapProp() {
    slots->MustUseTimeLimitMapProp();
}

// The boosters and their explanation take turns: exactly one of the two is switched on.
void ReplayPage::showHelp(bool shown) {
    DaoJuHelp->setActive(shown);
    RePlayDaoJu->setActive(!shown);
}

// The numbers are written as the slide starts, so they are up to date when the bar comes into
// view.
void ReplayPage::ShowSoapAndStar() {
    slideCounters(*Timer::timer->pos_down);
    writeSoapAndStar();
}

void ReplayPage::HideSoapAndStar() {
    slideCounters(*Timer::timer->pos_up);
}

// Soap holds the coins. Both counts are copied as text, so this has to be called again after they
// change.
void ReplayPage::writeSoapAndStar() {
    controller().SoapAndStar->at<Text>("soap/count")->text = toText(DataLoader::player.soap);
    controller().SoapAndStar->at<Text>("star/count")->text = toText(DataLoader::player.star);
}
