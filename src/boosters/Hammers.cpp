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
#include "engine/base/Pending.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "match/Supporter.h"
#include "match/SwapInput.h"
#include "match/clears/Strikes.h"
#include "pieces/obstacles/FangxiangObj.h"
#include "platform/analytics/TaikingDataCtrl.h"
#include "play/GameController.h"
#include "play/Timer.h"
#include "play/effects/EffectSpawner.h"
#include "play/effects/SpecialEffects.h"

COMPONENT(Hammers) {}

namespace {

constexpr float barGuardSeconds = 0.2f;
constexpr float swingSeconds = 0.8f, scatterSwingSeconds = 1.2f;
/// Values of a lesson's preference.
constexpr int lessonDone = 1, lessonAwaitsStrike = 2;

bool isMainLevel(int level) {
    return PLayerInfo::MapPlayer->Scene == Plat::mainSet && PLayerInfo::MapPlayer->Level == level;
}

int lessonState(const BarBooster& hammer) {
    return prefs::getInt(SaveKeys::numbered(SaveKeys::PropGUIDE_DATA, hammer.lesson));
}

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
    for (const Ref<FangxiangObj>& key : liveBoard().FangxiangList)
        if (const Ref<Button> button = key ? key->object().getInChildren<Button>() : nullptr)
            button->setEnabled(enabled);
}

void reportStrike(const BarBooster& hammer) {
    if (isMainLevel(hammer.guideLevel) && std::exchange(controller().Is_GuideProp, false)) return;
    BoosterUse::report(hammer.name);
}

}  // namespace

void Hammers::UsePopBoom(int type) {
    GameController& game = controller();
    if (!barTakesTaps(game)) return;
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

void Hammers::arm(int type) {
    const BarBooster& hammer = BarBooster::ofType(type);
    if (type == BarBooster::smallHammer && isMainLevel(hammer.firstLevel) && lessonState(hammer) != lessonDone)
        PENDING("PlayGuideCtrl.StartMapPropUseGuide");  // (1)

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
    game.PropTime = barGuardSeconds;
    game.boosterBar().hidePopBoomTx();
    enableOtherControls(true);
}

void Hammers::shuffle() {
    GameController& game = controller();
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

void Hammers::press(GridPos square) {
    const int type = controller().PopBoomType;
    const BarBooster& hammer = BarBooster::ofType(type);
    const bool inLesson = isMainLevel(hammer.firstLevel) && lessonState(hammer) == lessonAwaitsStrike;
    if (square == noPos && inLesson) return;
    // Its timed copy may have expired since it was armed.
    if (square == noPos || hammer.stock() < 1) {
        disarm();
        start(guardBarUntilRelease());
        return;
    }
    if (!HammerBlows::canStrike(type, square)) return;

    start(PopChuiziAnim(square, type));
    if (!inLesson) return;
    PENDING("PlayGuideCtrl.PropGuideEnd");  // (hammer.lesson)
    TaikingDataCtrl::PlayerNewFinish(hammer.lessonName);
}

/// Or a slow tap on the armed hammer would put it down with its press, and take it up again with its release.
Routine Hammers::guardBarUntilRelease() {
    while (input::pointerHeld()) {
        controller().PropTime = barGuardSeconds;
        co_await nextFrame();
    }
}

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
    if (hammer.stock() > 0) boosterStock::spend(DataLoader::player, *hammer.timedKind);
    game.boosterBar().SetPropCount();

    const float aftermath = HammerBlows::land(type, square);
    if (aftermath > 0) co_await waitSeconds(aftermath);
    Strikes::closeBlast();
    game.isProp = true;
    ++game.PopUseTimes;
    reportStrike(hammer);
}
