/*
 * Opens and closes the one host that holds the play scene's pages. A request picks the page group,
 * opens the host and hands over to the part that fills it: the level flow for a win or a loss, the
 * booster purchase for the shop. Closing first decides where the player goes by the state of play,
 * and hides the pages afterwards. `PopClicking` marks the shop as open, so each way of closing
 * must clear it, or the shop would not open again.
 */
#include "play/screen/PopUpHost.h"

#include <utility>

#include "boosters/BoosterPurchase.h"
#include "boosters/ContinueOffer.h"
#include "boosters/ReplayPage.h"
#include "core/DataLoader.h"
#include "core/player/PLayerInfo.h"
#include "core/screen/PanelMotion.h"
#include "engine/anim/Animator.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"
#include "engine/ui/Text.h"
#include "play/ActivityStages.h"
#include "play/GameController.h"
#include "play/Timer.h"
#include "play/screen/LevelFlow.h"
#include "play/screen/PauseMenu.h"

COMPONENT(PopUpHost) {
    FIELD(PopUpUIObj);
    FIELD(PopUpUIBack);
    FIELD(Pause_Back);
    FIELD(G01);
    FIELD(G02);
    FIELD(G03);
    FIELD(G04);
    FIELD(pause);
    FIELD(comfirm);
    FIELD(comfirmLevel);
    FIELD(CloseBtn);
    FIELD(WinUI);
    FIELD(Replay);
    OPTIONAL_FIELD(DaoJuBuyPanel);
    OPTIONAL_FIELD(Failtobuy);
    OPTIONAL_FIELD(nomoremove);
    OPTIONAL_FIELD(BuyProp);
    OPTIONAL_FIELD(comfirmtobuy);
    HANDLER(PopUpUIClose);
    HANDLER(ComfirmHide);
    HANDLER(QuitTheGame);
    HANDLER(Leave);
    HANDLER(FailtobuyHide);
}

namespace {

constexpr float panelsHideAfter = 0.1f;

void setShown(std::initializer_list<Ref<Object>> objects, bool shown) {
    // Optional fields and failed searches may be empty, and are passed over.
    for (const Ref<Object>& object : objects)
        if (object) object->setActive(shown);
}

// While this holds, closing means turning the offer down, which leads to the replay page and not
// yet to the map.
bool isDecliningContinue() {
    Timer& screen = *Timer::timer;
    return controller().GameState == PlayState::LOST && !screen.is_playon && screen.continueOffer().isShown();
}

}  // namespace

// Leaves the page groups and `NoSelect` as they are, unlike the form with an event type.
void PopUpHost::PopUpUI(Page type) {
    PopUpUIAnim(type, 0);
}

void PopUpHost::PopUpUI(Page type, int eventtype) {
    // Asked for again while it stands, the shop stays as it is: the host opened anew would dim the board under it.
    if (type == Page::BoosterShop && Timer::timer->PopClicking) return;
    if (type == Page::BoosterShop)
        setShown({G02, G03, G04}, false);
    else
        showOnly(G04);
    Timer::timer->NoSelect->setActive(true);
    PopUpUIAnim(type, eventtype);
}

void PopUpHost::PopUpUIAnim(Page type, int eventtype) {
    DataLoader::enableclick = false;
    // The pause menu is not one of the host's pages, so it returns before the host opens.
    if (type == Page::Pause) return inScene<PauseMenu>().Pause();

    Timer& screen = *Timer::timer;
    // The win screen is the board itself, undimmed.
    open(type != Page::Win);
    if (type == Page::Win) {
        screen.flow().IEWin();
    } else if (type == Page::Lost) {
        // For a loss the number is a `Loss` value, as `LevelFlow::Lost` sent it; the shop receives
        // it unchanged.
        screen.flow().LostAnim(static_cast<Loss>(eventtype));
    } else if (type == Page::BoosterShop && !std::exchange(screen.PopClicking, true)) {
        screen.boosterPurchase().ShowDaoJuBuyPanel(eventtype);
    }
}

void PopUpHost::open(bool dims) {
    panels::open(PopUpUIObj,
                 {.covers = dims ? List<panels::CoverHold>{{Pause_Back}, {PopUpUIBack}} : List<panels::CoverHold>{}});
}

void PopUpHost::showWinAtOnce() {
    // A running animator could overwrite the scale set on the next line.
    PopUpUIObj->require<Animator>()->setEnabled(false);
    PopUpUIObj->setLocalScale(1);
    panels::open(PopUpUIObj, {.plays = false});
    WinUI->setActive(true);
}

void PopUpHost::showOnly(const Ref<Object>& page) {
    for (const Ref<Object>& each : {G01, G02, G03, G04}) each->setActive(each == page);
}

void PopUpHost::showCloseButton(bool ofContinueOffer) {
    CloseBtn[0]->setActive(!ofContinueOffer);
    CloseBtn[1]->setActive(ofContinueOffer);
}

// Three cases: the quit panel unfreezes the game before closing, a shop opened from the replay
// page goes back to that page with the host still open, and anything else closes the host.
void PopUpHost::PopUpUIClose() {
    Timer& screen = *Timer::timer;
    screen.PopClicking = false;

    if (panels::isOpen(pause)) {
        // Time must run again before the close, which hides its pages after a delay.
        frame::setTimeScale(1);
        PopUpUICloseAnim();
    } else if (DaoJuBuyPanel && panels::isOpen(DaoJuBuyPanel) && screen.inAgainDJStore) {
        returnToReplayPage();
    } else {
        PopUpUICloseAnim();
    }
}

void PopUpHost::returnToReplayPage() {
    Timer& screen = *Timer::timer;
    panels::hide(DaoJuBuyPanel);
    // The host let its dimmers go for the shop, or for the win screen before it: the page dims the board itself.
    panels::open(Replay, {.covers = {{Pause_Back}, {PopUpUIBack}}, .plays = false});
    if (GameController::isMainLevel()) {
        setShown({Replay->find("../LevelInformation")}, true);
        if (screen.isShowPP) setShown({Replay->find("../paopao")}, true);
    }
    showOnly(G03);
    // The shop's request had switched this page off.
    panels::showAgain(G03);
    screen.replay().HideSoapAndStar();
    screen.replay().CheckPropMapCount(false);
    // Cleared last, so that the next close takes the ordinary way out.
    screen.inAgainDJStore = false;
}

void PopUpHost::PopUpUICloseAnim() {
    Timer& screen = *Timer::timer;
    screen.replay().HideSoapAndStar();
    inScene<PauseMenu>().OnBackClick();
    // Once the offer no longer shows, another close passes this test and `followClosing` leads
    // home.
    if (isDecliningContinue()) {
        // The replay page takes the offer's place, so the host stays open.
        return screen.replay().IsRestart();
    }
    // The state is read before the pages are hidden; `Resume` turns `PAUSE` into `PLAYING` here.
    followClosing();

    DataLoader::enableclick = true;
    screen.NoSelect->setActive(false);
    if (DaoJuBuyPanel) panels::hide(DaoJuBuyPanel);
    // The host goes at once and its pages a moment later, unless it opened again meanwhile: its new page is not
    // this close's to hide.
    panels::close(PopUpUIObj,
                  {.seconds = 0, .then = [this] { hidePanels(); }, .thenAfter = panelsHideAfter, .plays = false});
}

/// Where closing leads depends on the state of play.
void PopUpHost::followClosing() {
    Timer& screen = *Timer::timer;
    const PlayState state = controller().GameState;
    if (state == PlayState::PAUSE) {
        // `Resume` may decline, as during the slide to the next board; the host closes all the
        // same.
        screen.flow().Resume();
    } else if (state == PlayState::LOST && !screen.is_playon) {
        // With `is_playon` set, a lost state does not lead to the map, and the host just closes.
        screen.flow().Home();
    } else if (state == PlayState::WIN) {
        frame::setTimeScale(1);
        // A win that is not over yet only closes the host and stays in the scene.
        if (controller().isOver) screen.flow().Home();
    }
}

void PopUpHost::hidePanels() {
    Timer& screen = *Timer::timer;
    screen.continueOffer().hide();
    screen.isShowoutofmoveLiBao = screen.PopClicking = false;
    // Optional pages may be missing from the scene, hence the test.
    for (const Ref<Object>& page : {Failtobuy, nomoremove, WinUI, comfirm, BuyProp, comfirmtobuy, pause})
        if (page) panels::hide(page);
}

void PopUpHost::ComfirmShow() {
    comfirm->setActive(true);
    Timer::timer->replay().CheckPropMapCount(false);

    const int level = PLayerInfo::MapPlayer->Level;
    if (GameController::isMainLevel()) comfirmLevel->text = toText(level);
    // A bar level shows its stage instead of its number, and only within the range that has
    // stages; beyond it the label keeps its text.
    if (GameController::is_Bar && level <= activityStages::barLevels)
        comfirmLevel->text = toText(activityStages::stageOf(level, activityStages::barLevels));

    inScene<PauseMenu>().hide();
    showCloseButton(false);
    // Set here as well, because closing this page finds its way home by the `LOST` state.
    controller().GameState = PlayState::LOST;
}

void PopUpHost::ComfirmHide() {
    PopUpUIClose();
}

void PopUpHost::FailtobuyHide() {
    // Goes straight to the map without closing the host, as the scene is left anyway.
    Timer::timer->flow().Home();
}
