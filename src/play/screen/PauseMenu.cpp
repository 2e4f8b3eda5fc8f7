/*
 * Runs the settings menu and leads from it to the quit panel. The settings button asks the pop-up
 * host for the pause page, and the host calls back `Pause`, which unfolds the card while play goes
 * on. The leave button swaps the card for the quit panel, and only that step pauses the game.
 */
#include "play/screen/PauseMenu.h"

#include "boosters/BoosterBar.h"
#include "boosters/ReplayPage.h"
#include "core/screen/PanelMotion.h"
#include "core/timers/Func.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/adverts/MiliSdkUtil.h"
#include "play/GameController.h"
#include "play/Timer.h"
#include "play/screen/LevelFlow.h"
#include "play/screen/PopUpHost.h"

COMPONENT(PauseMenu) {
    FIELD(SettingBtn);
    FIELD(PauseUI);
    FIELD(PauseBack);
    FIELD(quitCost);
    FIELD(quitWarning);
    HANDLER(SettingShow);
    HANDLER(OnBackClick);
    HANDLER(PauseClick);
}

namespace {

constexpr float unfoldSeconds = 0.35f, foldSeconds = 0.21f;

}  // namespace

void PauseMenu::SettingShow() {
    GameController& game = controller();
    game.boosterBar().hidePopBoomTx();
    if (game.GameState == PlayState::PLAYING) Timer::timer->popUps().PopUpUI(PopUpHost::Page::Pause);
}

void PauseMenu::Pause() {
    if (controller().GameState == PlayState::WIN || controller().GameStep == 0) return;
    // It unfolds its card rather than the whole menu.
    panels::open(PauseUI, {.plays = false, .ready = [this] { setButtonsEnabled(true); }, .readyAfter = unfoldSeconds});
    Func::PlayAnim(PauseBack, "PauseBackOpen");
    // The buttons stay dead until the `ready` callback above wakes them after 0.35 seconds, so a
    // tap cannot fold a card that is still unfolding.
    setButtonsEnabled(false);
}

void PauseMenu::setButtonsEnabled(bool enabled) {
    for (const Ref<Button>& button : PauseUI->allInChildren<Button>()) button->setEnabled(enabled);
}

void PauseMenu::OnBackClick() {
    Timer::timer->PopClicking = false;
    // Folding the card again as it folds would start it over.
    if (!panels::isOpen(PauseUI)) return;
    Func::PlayAnim(PauseBack, "PauseBackClose");
    panels::close(PauseUI, {.seconds = foldSeconds, .plays = false});
}

void PauseMenu::hide() {
    panels::hide(PauseUI);
}

void PauseMenu::PauseClick() {
    Timer& screen = *Timer::timer;
    PopUpHost& host = screen.popUps();
    MiliSdkUtil::CreateAd("exit");
    // The card goes at once, since the quit panel takes its place. The host has to be open on the
    // right page before the panel inside it can come in.
    hide();
    screen.NoSelect->setActive(true);
    host.showOnly(host.G02);
    host.open();
    screen.flow().openQuitPanel(host.pause);
    showCostOfLeaving();
    screen.replay().CheckPropuse();
}

void PauseMenu::showCostOfLeaving() {
    if (!GameController::isMainLevel()) {
        quitCost->text = "-1";
        quitWarning->text = "退出会失去一次机会";
        return;
    }
    // The same test by which `LevelFlow::Home` grants the refund, so the two must change together.
    // At 30 of 30 steps the figure is hidden; at 29 it shows -5.
    const bool hasMoved = controller().GameStep < controller().MaxStep;
    quitCost->text = "-5";
    quitCost->object().setActive(hasMoved);
    quitWarning->text = hasMoved ? "退出会失去五颗红心" : "无移动退出不扣体力";
}
