/*
 * Carries a level from its end or a pause to whatever comes next. A win or a loss goes to the
 * pop-up host first, which opens and calls back `IEWin` or `LostAnim`; from there the player goes
 * on to a replay, the next level or the map. `entering_` guards the ways into a level and
 * `goneHome_` the way home, so that repeated taps start one change of scene. `Resume`, `Home` and
 * the button entries set the time scale back to 1, because the quit panel may have frozen the
 * game.
 */
#include "play/screen/LevelFlow.h"

#include <utility>

#include "boosters/ContinueOffer.h"
#include "boosters/ReplayPage.h"
#include "core/DataLoader.h"
#include "core/player/PLayerInfo.h"
#include "core/screen/PanelMotion.h"
#include "core/sound/MusicController.h"
#include "core/sound/SoundController.h"
#include "core/timers/TimeMgr.h"
#include "daily/tasks/DailyTaskCounts.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"
#include "events/bar/BarLevels.h"
#include "home/CameraMovement.h"
#include "home/UnlockLevels.h"
#include "home/energy/Energy.h"
#include "home/energy/EnergyRefill.h"
#include "levelmap/ButtonActionController.h"
#include "match/Supporter.h"
#include "net/protocal/Bar.h"
#include "net/protocal/Pintu.h"
#include "pieces/JewelObj.h"
#include "platform/adverts/NativeAd.h"
#include "play/ActivityStages.h"
#include "play/GameController.h"
#include "play/StepCounter.h"
#include "play/Timer.h"
#include "play/effects/EffectSpawner.h"
#include "play/screen/PopUpHost.h"
#include "social/museum/MuseumMissions.h"

COMPONENT(LevelFlow) {
    HANDLER(Restart);
    HANDLER(NextLevel);
    HANDLER(Home);
    HANDLER(Next);
    HANDLER(ClassicLvUp);
}

namespace {

constexpr int firstPaidLevel = 6, lastLevelWithPopUp = 296;
/// Not the player's own limit.
constexpr int refundCeiling = 25;

constexpr float lossPageDelay = 1, freezeDelay = 0.5f, pressSeconds = 0.2f;
constexpr float winTuneSeconds = 7, lossTuneSeconds = 6.6f;

void refundLevel() {
    Player& player = DataLoader::player;
    // A refund near the ceiling gives back only what fits below it.
    player.energy = std::clamp(player.energy + Energy::levelCost, 0, refundCeiling);
    PlayerUtils::playerSave(player);
}

// Callers spend the energy first, so the save here comes after the charge. The music is restored
// at once, since a replay may be chosen while the tune of the win or loss still keeps it silent.
void reloadWith(std::shared_ptr<Plat> level) {
    PlayerUtils::playerSave(DataLoader::player);
    PLayerInfo::Info->Score = 0;
    music().restore();
    const MapInfo again{Timer::timer->replay().choice(), GameController::RuleName, GameController::SceneIndex,
                        GameController::is_Bar,          GameController::is_Pintu, GameController::is_Paopao};
    ButtonActionController::ArcadeSceneReload(std::move(level), again);
}

void leaveForMap() {
    music().MusicOFF();
    ButtonActionController::SelectMap(ButtonActionController::throughLoading);
}

void silenceMusicFor(float seconds) {
    music().MusicOFF();
    TimeMgr::Wait(seconds, [] { music().restore(); });
}

// `NoSelect` goes up together with the change of state, so both kinds of ending block the board in
// the same way.
void stopPlay(PlayState state) {
    controller().GameState = state;
    if (state == PlayState::LOST) MuseumMissions::breakStreaks();
    Timer::timer->NoSelect->setActive(true);
}

}  // namespace

void LevelFlow::Win() {
    Timer::timer->popUps().PopUpUI(PopUpHost::Page::Win);
}

void LevelFlow::IEWin() {
    controller().GameState = PlayState::WIN;
    sounds().Win();
    silenceMusicFor(winTuneSeconds);
    Timer::timer->popUps().WinUI->setActive(true);
    Timer::timer->showFullAds();
}

// The state changes at once, but the page follows a second later. Until then the controller and
// the supporter are off, and `Resume` does nothing because the state is no longer `PAUSE`. The
// kind of loss travels through the host as a number and comes back to `LostAnim`.
void LevelFlow::Lost(Loss type) {
    controller().setEnabled(false);
    Supporter::sp->setEnabled(false);
    stopPlay(PlayState::LOST);
    // The last move may end under the quit panel, whose "continue" would now lead to the map.
    PopUpHost& host = Timer::timer->popUps();
    if (panels::isOpen(host.pause)) {
        panels::hide(host.pause);
        panels::hide(host.PopUpUIObj);
    }
    TimeMgr::Wait(lossPageDelay, [type] { Timer::timer->popUps().PopUpUI(PopUpHost::Page::Lost, codeOf(type)); });
}

void LevelFlow::LostAnim(Loss type) {
    Timer& screen = *Timer::timer;
    stopPlay(PlayState::LOST);
    EffectSpawner::effect->SetScore(controller().Score);
    // Running out of steps can still be mended, so the continue offer comes first, with its own
    // close button. A board without moves leads straight to the replay page.
    if (type == Loss::OutOfSteps) {
        screen.continueOffer().SetCountState();
        screen.popUps().showCloseButton(true);
    } else {
        screen.popUps().showOnly(screen.popUps().G03);
        screen.popUps().ComfirmShow();
    }
    sounds().Lose();
    silenceMusicFor(lossTuneSeconds);
    screen.showFullAds();
}

void LevelFlow::openQuitPanel(const Ref<Object>& panel) {
    GameController& game = controller();
    // A game that is already paused, as during the slide to the next board, is not frozen: that
    // slide has to run to its end under the panel.
    const bool pauses = game.GameState == PlayState::PLAYING;
    if (pauses) game.GameState = PlayState::PAUSE;
    std::function<void()> freeze;
    if (pauses)
        freeze = [] {
            // The player may resume within the half second before this runs. Without the second
            // look at the state, the game would then freeze with no panel left to release it.
            if (controller().GameState == PlayState::PAUSE) frame::setTimeScale(0);
        };
    panels::open(panel, {.plays = false, .ready = std::move(freeze), .readyAfter = freezeDelay});
}

void LevelFlow::Resume() {
    // The slide to the next board is a pause too, but ends by itself.
    GameController& game = controller();
    if (game.GameState != PlayState::PAUSE || game.boardCounted || game.passMove) return;

    game.GameState = PlayState::PLAYING;
    frame::setTimeScale(1);
    Timer::timer->NoSelect->setActive(false);
    // A cascade may have met the goals under the panel.
    game.steps().WinChecker(game.GameType);
}

// `entering_` stays set after a successful entry, as the scene is about to be replaced. A path
// that ends without one, such as a refusal or a lack of energy, must clear it, or the replay
// button stays dead.
void LevelFlow::enterAfterPress(void (LevelFlow::*enter)()) {
    if (std::exchange(entering_, true)) return;
    frame::setTimeScale(1);
    NativeAd::NativeAdClose();
    TimeMgr::Wait(pressSeconds, [this, enter] { (this->*enter)(); });
}

void LevelFlow::Restart() {
    enterAfterPress(&LevelFlow::replayLevel);
}

void LevelFlow::NextLevel() {
    enterAfterPress(&LevelFlow::enterNextLevel);
}

void LevelFlow::replayLevel() {
    // The server starts the next try of an activity. Its refusal must clear `entering_`.
    if (GameController::is_Bar) {
        // The next try draws its level again among the glass's three.
        auto glass =
            BarLevels::drawGlass(activityStages::stageOf(PLayerInfo::MapPlayer->Level, activityStages::barLevels));
        MapInfo again{Timer::timer->replay().choice(), GameController::RuleName, GameController::SceneIndex, true};
        again.Is_restart = true;
        // A false result clears the flag here; a refusal that the server sends later does so
        // through `replayRefused`.
        if (!Protocal::GoinActivityBar(std::move(glass), again)) entering_ = false;
    } else if (GameController::is_Pintu) {
        replayJigsawLevel();
    } else if (Energy::canStartLevel()) {
        Energy::spendOnLevel();
        DailyTaskCounts::CheckDailyTask(2, 1);
        reloadWith(PLayerInfo::MapPlayer);
    } else {
        entering_ = false;
        offerEnergyRefill();
    }
}

/// A jigsaw level costs a play, which the server grants; its refusal, or no answer, lets the player try again.
void LevelFlow::replayJigsawLevel() {
    // The flags go by position, in the same order as in `reloadWith`: bar, jigsaw, then
    // `is_Paopao`.
    const MapInfo again{Timer::timer->replay().choice(),
                        GameController::RuleName,
                        GameController::SceneIndex,
                        false,
                        true,
                        GameController::is_Paopao,
                        true};
    // The answer may come after the scene has gone, so the callback holds a `Ref` and tests it
    // before touching the flag.
    Protocal::GoinActivityPintu(std::make_shared<Plat>(*PLayerInfo::MapPlayer), again, [self = Ref(this)] {
        if (self) self->entering_ = false;
    });
}

void LevelFlow::replayAfterAdvert() {
    // The exchange stands last in both conditions, so that `entering_` is set only when the level
    // will really be entered. With too little energy it stays clear, and the replay button still
    // works. A jigsaw replay already under way fails here and is stopped by the next line.
    if (GameController::is_Pintu && !goneHome_ && !std::exchange(entering_, true)) return replayJigsawLevel();
    if (goneHome_ || !Energy::canStartLevel() || std::exchange(entering_, true)) return;
    NativeAd::NativeAdClose();
    Energy::spendOnLevel();
    reloadWith(PLayerInfo::MapPlayer);
}

void LevelFlow::offerEnergyRefill() {
    logs::info("No Energh Energy!");
    Timer& screen = *Timer::timer;
    // The replay page is hidden rather than closed, so that it can be shown again as it was after
    // a purchase.
    panels::hide(screen.popUps().G03);
    screen.isShowReplayLiBao = false;
    screen.energy().RefillShow([this, &screen](bool refilled) {
        if (refilled)
            panels::showAgain(screen.popUps().G03);
        else
            Home();
    });
}

void LevelFlow::enterNextLevel() {
    const int next = DataLoader::player.Unlocklevel;
    // Levels count from 1 and the table from 0, so level 7 is read at index 6. Past the last
    // level, or without energy, the way leads to the map. `Home` has a flag of its own, so
    // `entering_`, already set by the button, does not stop it.
    if (!Energy::canStartLevel() || !DataLoader::MyData.hasIndex(next - 1)) return Home();

    // Level 5 is entered without a charge, and level 6 is the first to cost energy.
    if (next >= firstPaidLevel) Energy::spendOnLevel();
    reloadWith(DataLoader::MyData[next - 1]);
}

void LevelFlow::Home() {
    if (std::exchange(goneHome_, true)) return;
    frame::setTimeScale(1);
    NativeAd::NativeAdClose();
    // The map scene reads these after this one has gone, so they are static and must be set before
    // leaving.
    CameraMovement::Is_bar = GameController::is_Bar;
    CameraMovement::is_pintu = GameController::is_Pintu;
    music().MusicState = MusicController::homeMusic;
    leaveForMap();
    if (!GameController::isMainLevel()) return;

    if (UnlockLevels::hasPassed(UnlockLevels::tanguanggaolevel) && UnlockLevels::offersAdverts())
        CameraMovement::is_playtomapGG = true;
    // Steps count down from `MaxStep`: at 30 of 30 nothing has been moved and the energy comes
    // back, at 29 it does not. Activity levels have returned above, as they cost no energy.
    if (controller().GameStep >= controller().MaxStep) refundLevel();
}

void LevelFlow::Next() {
    leaveForMap();
    const int level = PLayerInfo::MapPlayer->Level;
    // Level 296 still asks the map for the pop-up; level 297 passes -1 and asks for none.
    CameraMovement::StarPointMoveIndex = level > lastLevelWithPopUp ? -1 : level;
    if (level <= lastLevelWithPopUp) CameraMovement::is_popUp = true;
}

void LevelFlow::ClassicLvUp() {
    stopPlay(PlayState::WIN);
    start(UpLevel());
}

Routine LevelFlow::UpLevel() {
    // The pieces go first, all but `JewelStar`, and the second's wait lets this be seen before the
    // scene changes.
    for (const Ref<JewelObj>& piece : liveBoard().pieces())
        if (piece != controller().JewelStar) piece->JewelDisable();
    Timer::timer->showFullAds();
    co_await waitSeconds(1);
    ButtonActionController::ClassicScene(PLayerInfo::MapPlayer->Level + 1);
}
