/*
 * Runs the store panel from request to close. `ShowStore` asks for the catalogue and covers a slow
 * wait; `ShowStoreOpen` rebuilds the shelf from the offers and ends in `open`, which drops the
 * wait, refreshes the hint and the coin balance and shows the panel. Without a network `ShowStore`
 * goes to `open` directly. `CameraMovement::mcamera` tells the home scene from the other one, and
 * guards the uses of `home()` that both scenes can reach.
 */
#include "store/StorePanel.h"

#include "core/DataLoader.h"
#include "core/screen/PanelMotion.h"
#include "core/sound/SoundController.h"
#include "core/timers/TimeMgr.h"
#include "engine/base/Text.h"
#include "engine/http/Http.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "home/guides/MapGuideCtrl.h"
#include "levelmap/LevelPopUp.h"
#include "platform/DataBaseLoad.h"
#include "platform/host/EventObj.h"
#include "store/Catalogue.h"
#include "store/OfferRows.h"
#include "story/GestureScrollRect.h"

COMPONENT(StorePanel) {
    FIELD(StoreHuoJiaContent);
    FIELD(StoreLoading);
    FIELD(tishi);
    FIELD(coins);
    FIELD(backdrop);
    HANDLER(ShowStore);
    HANDLER(GotoShop);
    HANDLER(close);
    HANDLER(stopWaiting);
}

namespace {

constexpr float backdropDelay = 0.25f, closeSeconds = 0.25f;

}  // namespace

Ref<Object> StorePanel::waitHolder() const {
    // The store's root, which is there for the whole wait, before the panel is shown.
    return backdrop->parent();
}

Ref<StorePanel> StorePanel::current() {
    return findInScene<StorePanel>();
}

void StorePanel::ShowStore() {
    if (CameraMovement::mcamera && (MapGuideCtrl::_guide->is_start || home().isClickLocked())) return;
    if (!http::isReachable() || !DataBaseLoad::IsNet) {
        // At home the rows of the last visit stay on view.
        if (!CameraMovement::mcamera) StoreHuoJiaContent->setActive(false);
        // Elsewhere the shelf has just been hidden, which makes `open` show the hint; at home the
        // hint depends on whether rows are left from before.
        return open();
    }
    StoreHuoJiaContent->setActive(true);
    Protocal::OpenStore();
    // Only a wait that lasts is shown.
    panels::holdCoversAfter(waitHolder(), backdropDelay, {{backdrop}});
}

void StorePanel::GotoShop() {
    sounds().Click();
    ShowStore();
    if (home().PopUpUIObj->active()) home().popUp().PopUpUIClose(LevelPopUp::atOnce);
}

void StorePanel::ShowStoreOpen(List<Offer>& StoreCoins, const List<Offer>& StoreGiftBags) {
    while (StoreHuoJiaContent->childCount() > 0) destroyNow(StoreHuoJiaContent->child(0));
    // The newbie pack goes directly below a recommended bag, so without such a bag it gets no row.
    for (const Offer& bag : SortCoint(StoreGiftBags)) {
        OfferRows::addGiftBag(StoreHuoJiaContent, bag);
        if (bag->state != 0) OfferRows::ShowXinShowInStore(StoreHuoJiaContent);
    }
    sortByPrice(StoreCoins);
    for (const Offer& pack : StoreCoins) OfferRows::addCoinPack(StoreHuoJiaContent, pack);
    open();
}

void StorePanel::open() {
    stopWaiting();
    StoreLoading->setActive(false);
    // Must come after the shelf is filled, since it counts the rows.
    tishi->setActive(!StoreHuoJiaContent->active() || StoreHuoJiaContent->childCount() == 0);
    coins->text = toText(DataLoader::player.soap);
    // An open panel has had its balance and hint refreshed by now; stopping here keeps its scroll
    // position and avoids a second opening.
    if (panels::isOpen(object())) return;
    if (CameraMovement::mcamera) home().RoomBtn->setActive(false);
    StoreHuoJiaContent->setAnchoredPosition({0, 0});
    panels::open(object());
}

void StorePanel::stopWaiting() {
    panels::releaseCovers(waitHolder());
}

void StorePanel::showLoading(bool loading) {
    StoreLoading->setActive(loading);
    StoreHuoJiaContent->setActive(!loading);
    if (loading) tishi->setActive(false);
}

void StorePanel::close() {
    // While a purchase runs, the close button and the back key do nothing. `StoreClose` has no
    // such check.
    if (EventObj::is_Buying) return;
    sounds().Click();
    panels::close(object(), {.seconds = closeSeconds, .afterClose = [this] { afterClose(); }});
}

void StorePanel::StoreClose() {
    // Without this, a call on a hidden store would still run `afterClose` and could bring the room
    // button back.
    if (!object().active()) return;
    panels::hide(object());
    afterClose();
}

// Counterpart of the hiding in `open`. The button returns only in the normal scroll state, so
// closing the store doesn't put it over another mode of the home scene.
void StorePanel::afterClose() {
    if (CameraMovement::mcamera && home()._gestureScrollRect->gestureScrollRectState == GSRS_Normal)
        home().RoomBtn->setActive(true);
}
