/*
 * Runs hammer mode and the shuffle. A tap on the bar arms a hammer, and the next press on the
 * board strikes with it or puts it down; the shuffle acts at once. The mode is held in the
 * controller's PopBoom and PopBoomType, which arm() sets and disarm() clears. A strike is a
 * routine that leaves the mode, waits for the swing, spends the hammer and lands the blow, with
 * the blast held open from before the swing until the damage is done. PropTime serves as a short
 * lock on the bar.
 */
#include "boosters/Hammers.h"

#include <utility>

#include "board/SpawnController.h"
#include "boosters/BarBoosters.h"
#include "boosters/BoosterBar.h"
#include "boosters/BoosterPurchase.h"
#include "boosters/BoosterUse.h"
#include "boosters/HammerBlows.h"
#include "core/DataLoader.h"
#include "core/player/PLayerInfo.h"
#include "core/sound/SoundController.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "match/Supporter.h"
#include "match/SwapInput.h"
#include "match/clears/Strikes.h"
#include "pieces/obstacles/FangxiangObj.h"
#include "play/GameController.h"
#include "play/Timer.h"
#include "play/effects/EffectSpawner.h"
#include "play/effects/SpecialEffects.h"
#include "tutorial/PlayGuideCtrl.h"

COMPONENT(Hammers) {}

namespace {

constexpr float barGuardSeconds = 0.2f;
constexpr float swingSeconds = 0.8f, scatterSwingSeconds = 1.2f;

bool isMainLevel(int level) {
    return PLayerInfo::MapPlayer->Scene == Plat::mainSet && PLayerInfo::MapPlayer->Level == level;
}

// A PropTime above 0 refuses taps; disarm() and guardBarUntilRelease() rely on this.
bool barTakesTaps(const GameController& game) {
    const bool boardBusy = game.Is_stop || game.isMove || game.isHeld() || !game.enabled() || game.isPlacingBooster();
    return game.GameState == PlayState::PLAYING && !game.isWin && game.PropTime <= 0 && !boardBusy &&
           !BoosterUse::guidedMovesRemain();
}

void enableLineView(bool enabled) {
    controller().LineMode_btn->require<Button>()->setEnabled(enabled);
}

/// Those that an armed hammer switches off.
void enableOtherControls(bool enabled) {
    enableLineView(enabled);
    Supporter::sp->setEnabled(enabled);
    // The list may hold null entries, and keys without a button; both are passed over.
    for (const Ref<FangxiangObj>& key : liveBoard().FangxiangList)
        if (const Ref<Button> button = key ? key->object().getInChildren<Button>() : nullptr)
            button->setEnabled(enabled);
}

void reportStrike(const BarBooster& hammer) {
    // On the hammer's own guide level, the first strike with Is_GuideProp set goes unreported. The
    // exchange clears the flag, so the next one is reported. On other levels the flag isn't
    // touched.
    if (isMainLevel(hammer.guideLevel) && std::exchange(controller().Is_GuideProp, false)) return;
    BoosterUse::report(hammer.name);
}

}  // namespace

// Leaving the mode is tested before the stock, so a tap on another hammer only puts the armed one
// down, and it takes a second tap to arm the other.
void Hammers::UsePopBoom(int type) {
    GameController& game = controller();
    // A lesson holds the machine, and leaves only the hammer that it teaches switched on.
    if (PlayGuideCtrl::_guide->is_start ? type == BarBooster::shuffle : !barTakesTaps(game)) return;
    sounds().Click();

    if (game.PopBoom && type != BarBooster::shuffle)
        disarm();
    else if (BarBooster::ofType(type).stock() < 1)
        Timer::timer->boosterPurchase().BuyPropShow(type);
    else if (type == BarBooster::shuffle)
        shuffle();
    else
        arm(type);
}

// Nothing is spent here: the hammer can still be put down, and is paid for only after its swing.
void Hammers::arm(int type) {
    PlayGuideCtrl::_guide->hammerPicked(type);

    GameController& game = controller();
    game.PopBoom = true;
    game.PopBoomType = type;
    game.boosterBar().showArmed(type);
    game.input().clearSelection();
    Supporter::sp->StopSuggestionAnim();
    enableOtherControls(false);
}

void Hammers::disarm() {
    GameController& game = controller();
    game.PopBoom = false;
    game.PopBoomType = -1;
    // Locks the bar for a moment, or the tap that put the hammer down could arm one again.
    game.PropTime = barGuardSeconds;
    game.boosterBar().hidePopBoomTx();
    enableOtherControls(true);
}

void Hammers::shuffle() {
    GameController& game = controller();
    // There is no check here, because UsePopBoom() has already turned away an empty stock.
    --DataLoader::player.Shuffle;
    PlayerUtils::playerSave(DataLoader::player);
    enableLineView(false);
    game.input().clearSelection();
    game.isNeedToGetSupporter = false;
    SpawnController::spawn->NomoremoveAnim(true);
    ++game.PopUseTimes;
    BoosterUse::countForTasks();
    game.boosterBar().SetPropCount();
}

// A press beside the board puts the hammer down, except while the guide holds it. A press on a
// square that can't be struck is ignored and leaves it armed, so that the player can try another.
void Hammers::press(GridPos square) {
    const int type = controller().PopBoomType;
    const BarBooster& hammer = BarBooster::ofType(type);
    if (square == noPos && PlayGuideCtrl::_guide->holdsHammer()) return;
    // Its timed copy may have expired since it was armed.
    if (square == noPos || hammer.stock() < 1) {
        disarm();
        start(guardBarUntilRelease());
        return;
    }
    if (!HammerBlows::canStrike(type, square)) return;

    start(PopChuiziAnim(square, type));
    PlayGuideCtrl::_guide->hammerStruck();
}

/// Or a slow tap on the armed hammer would put it down with its press, and take it up again with its release.
Routine Hammers::guardBarUntilRelease() {
    while (input::pointerHeld()) {
        // Renewed in each frame of the press, so the full 0.2 s still lies ahead when the pointer
        // lifts.
        controller().PropTime = barGuardSeconds;
        co_await nextFrame();
    }
}

// Takes the type as an argument because disarm() resets PopBoomType to -1 long before the blow
// lands.
Routine Hammers::PopChuiziAnim(GridPos square, int type) {
    GameController& game = controller();
    const BarBooster& hammer = BarBooster::ofType(type);
    ++game.MoveStep;
    BoosterUse::countForTasks();
    disarm();
    game.isNeedToGetSupporter = false;
    game.unsettle();
    Strikes::openBlast();
    EffectSpawner::effect->specials().UsePropBoom(type, square);

    const float swing = type == BarBooster::scatterHammer ? scatterSwingSeconds : swingSeconds;
    co_await waitSeconds(swing);
    // A timed copy may also expire during the swing. The blow still lands then, but nothing is
    // spent. Each hammer must have a `timedKind`, as it is dereferenced without a test.
    if (hammer.stock() > 0) boosterStock::spend(DataLoader::player, *hammer.timedKind);
    game.boosterBar().SetPropCount();

    const float aftermath = HammerBlows::land(type, square);
    // Only the scatter hammer gets here: its blast is closed 1.2 + 0.6 = 1.8 s after the swing
    // began.
    if (aftermath > 0) co_await waitSeconds(aftermath);
    Strikes::closeBlast();
    // Raised only once the damage is complete, including the thrown blasts.
    game.isProp = true;
    ++game.PopUseTimes;
    reportStrike(hammer);
}
