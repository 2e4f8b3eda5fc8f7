#include "store/offers/OfferPanel.h"

#include "core/timers/Func.h"
#include "engine/ui/Button.h"
#include "events/centre/ActivityCentre.h"
#include "home/CameraMovement.h"

bool OfferPanel::openPanel() {
    if (home().isClickLocked()) return false;
    home().UIClickTime = CameraMovement::clickLockSeconds;
    home().ClickSound();
    home().Pause_UI->setActive(true);
    home().TanChuKuangOpenAnim(object());
    Func::PlayAnim(object().at("Close"), "CloseAppear");
    return true;
}

void OfferPanel::closePanel() {
    home().UIClickTime = CameraMovement::clickLockSeconds;
    home().TanChuKuangCloseAnim(object(), 0, true, [] { home().Pause_UI->setActive(false); });
}

void OfferPanel::hideAtOnce() {
    if (!object().active()) return;
    object().setActive(false);
    home().Pause_UI->setActive(false);
    home().TanChuangCunZai = false;
}

void OfferPanel::showHelp(const std::string& text) {
    object().setActive(false);
    ActivityCentre& centre = home().centre();
    centre.huodonghelpopen(text);
    Event<>& onQuit = centre.helpQuit()->require<Button>()->onClick;
    onQuit.removeAllListeners();
    onQuit.addListener([this] {
        home().ClickSound();
        home().centre().huodonghelp->setActive(false);
        home().TanChuKuangOpenAnim(object());
    });
}
