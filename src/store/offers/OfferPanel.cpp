/*
 * Opens, closes and swaps the panels that the home scene's offers sit on. Opening and closing both
 * restart the home's click lock, but only opening is refused while it runs; the help page hides
 * the panel and brings it back through the same show().
 */
#include "store/offers/OfferPanel.h"

#include "core/screen/PanelMotion.h"
#include "core/timers/Func.h"
#include "engine/ui/Button.h"
#include "events/centre/ActivityCentre.h"
#include "home/CameraMovement.h"
#include "home/HomePopUps.h"

bool OfferPanel::openPanel() {
    if (home().isClickLocked()) return false;
    home().UIClickTime = CameraMovement::clickLockSeconds;
    home().ClickSound();
    show();
    Func::PlayAnim(object().at("Close"), "CloseAppear");
    return true;
}

void OfferPanel::show() {
    home().TanChuKuangOpenAnim(object(), {.covers = {homeDimmer()}});
}

void OfferPanel::closePanel() {
    home().UIClickTime = CameraMovement::clickLockSeconds;
    home().TanChuKuangCloseAnim(object(), true, panels::Closing{});
}

void OfferPanel::hideAtOnce() {
    // A panel that is not showing leaves TanChuangCunZai alone.
    if (!object().active()) return;
    panels::hide(object());
    home().TanChuangCunZai = false;
}

void OfferPanel::showHelp(const std::string& text) {
    panels::hide(object());
    ActivityCentre& centre = home().centre();
    centre.huodonghelpopen(text);
    Event<>& onQuit = centre.helpQuit()->require<Button>()->onClick;
    // Each opening of the help adds a listener, so the earlier ones go first; otherwise one press
    // would run them all.
    onQuit.removeAllListeners();
    onQuit.addListener([this] {
        home().ClickSound();
        panels::hide(home().centre().huodonghelp);
        show();
    });
}
