/*
 * Keeps the clock of the play screen: each update settles a finished transporter run, then sees to
 * the pause menu, the five-step tip and the energy. While a transporter is still travelling, the
 * update ends early and those three wait. A separate routine marks an advert as due at fixed
 * intervals, and showFullAds() takes that mark away.
 */
#include "play/Timer.h"

#include "core/DataLoader.h"
#include "core/player/SaveKeys.h"
#include "core/timers/Func.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Prefs.h"
#include "home/energy/EnergyRefill.h"
#include "match/Resolution.h"
#include "pieces/JewelObj.h"
#include "pieces/obstacles/AToBObj.h"
#include "play/GameController.h"
#include "play/screen/PauseMenu.h"
#include "play/screen/PopUpHost.h"

COMPONENT(Timer) {
    FIELD(NoSelect);
    FIELD(Nomove);
    FIELD(Nomove2);
    FIELD(MapDouDong);
    FIELD(pos_up);
    FIELD(pos_down);
    FIELD(fiveStepTiShi);
    FIELD(GameTime);
}

namespace {

constexpr float advertCooldown = 119;
constexpr int warningSteps = 5;

/// Strikes off the transporters that have arrived. False while one is still travelling.
bool haveTransportersArrived(GameController& game) {
    Pieces& charged = game.A_To_B_ActList;
    // The index moves on only past an entry that is kept, because removeAt() brings the next one
    // to the same place. Entries without has_move stay, those with cashTimes at 0 go, and a null
    // entry goes too.
    for (int i = 0; i < charged.size();) {
        const Ref<AToBObj> transporter = charged[i] ? charged[i]->get<AToBObj>() : Ref<AToBObj>();
        if (transporter && !transporter->has_move)
            ++i;
        else if (transporter && transporter->cashTimes != 0)
            return false;
        else
            charged.removeAt(i);
    }
    return true;
}

void endTransporterRun(GameController& game) {
    game.is_A_To_B_Move = false;
    for (const Ref<JewelObj>& piece : game.A_To_B_Strat)
        if (piece) piece->object().require<AToBObj>()->has_move = false;
    if (!game.is_A_To_B_NeedTODrop) return;
    game.unsettle();
    game.resolution().dropjewel();
}

}  // namespace

void Timer::onCreate() {
    timer = this;
}

void Timer::onStart() {
    DataLoader::SetTuji("Play", popUps().object());
    prefs::setInt(MAPFALLTIME, prefs::getInt(MAPFALLTIME) + 1);
    prefs::setInt(SaveKeys::ISPLAYED, 1);
    start(AdsCd());
}

void Timer::onUpdate() {
    GameController& game = controller();
    if (game.is_A_To_B_Move) {
        if (!haveTransportersArrived(game)) return;
        endTransporterRun(game);
    }
    if (game.GameStep == 0) inScene<PauseMenu>().hide();
    // GameStep can stay at 5 over many updates, so the flag lets the tip start only once.
    if (game.GameStep == warningSteps && !isShowFiveStepTiShi_) ShowFiveStepTiShi();
    energy().EnergyRecovery();
}

Routine Timer::AdsCd() {
    for (;;) {
        co_await waitSeconds(advertCooldown);
        // A flag, not a count: several intervals without a taken advert still leave just one due.
        isAds = true;
    }
}

void Timer::showFullAds() {
    if (isAds) isAds = isreq = false;
}

void Timer::ShowFiveStepTiShi() {
    isShowFiveStepTiShi_ = true;
    fiveStepTiShi->setActive(true);
    // The tip slides in for 0.5 seconds, rests until 1.5, is out by 1.7 and is hidden at 2.2,
    // after both moves have ended.
    tween::moveTo(fiveStepTiShi, {0, 0, 0}, 0.5f, {.ease = Ease::Linear, .local = true});
    tween::moveTo(fiveStepTiShi, {500, -600, 0}, 0.2f, {.ease = Ease::Linear, .local = true, .delay = 1.5f});
    Func::DelayedSetable(2.2f, fiveStepTiShi, false);
}
