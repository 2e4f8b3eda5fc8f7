#include "social/themerooms/SkinOffer.h"

#include <utility>

#include "core/DataLoader.h"
#include "core/player/PlayerUtils.h"
#include "core/screen/PanelMotion.h"
#include "core/sound/SoundController.h"
#include "core/timers/Func.h"
#include "core/timers/TimeMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/http/Http.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "home/CameraMovement.h"
#include "home/HomePopUps.h"
#include "levelmap/LevelPopUp.h"
#include "net/protocal/Pintu.h"
#include "social/themerooms/RoomSkinSwitch.h"
#include "social/themerooms/SkinShow.h"
#include "social/themerooms/ThemeRoomCarousel.h"
#include "social/themerooms/ThemeRoomRecords.h"
#include "store/purchase/Purchase.h"
#include "story/house/HouseFurniture.h"

COMPONENT(SkinOffer) {
    HANDLER(BackZhuTiWuImage);
    HANDLER(CloseZhuTiWuImage);
    HANDLER(SeeZhuTiWuImage);
    HANDLER(BackZhuTiWuMap);
    HANDLER(BuyRoomSkin);
    HANDLER(LingQuZhuTiWu);
}

namespace {

constexpr float backButtonSeconds = 2, returnSeconds = 0.7f;

ThemeRoomCarousel& carousel() {
    return inScene<ThemeRoomCarousel>();
}

/// The level pop-up's window, with the backing that holds its close button and the backdrop, which go as it hides.
/// It is hidden by hand rather than closed, since its own steps (a close, say) must go on meanwhile.
void showLevelPopUp(bool shown) {
    if (shown) return home().popUp().showAgain();
    home().popUp().PopUpUIObj->setActive(false);
}

Ref<Object> dustOf(int room) {
    return home().furniture().OldFurniture->find(toText(room));
}

/// The room's skin of that number; null when the table has none.
const RoomSkin* skinOfRoom(int room, int skinsort) {
    for (const RoomSkin& skin : DataLoader::MyRoomSkinInfo)
        if (skin.roonid == room && skin.skinsort == skinsort) return &skin;
    return nullptr;
}

}  // namespace

void SkinOffer::BackZhuTiWuImage() {
    if (!carousel().takesTaps()) return;
    sounds().Click();
    Func::PlayAnim(carousel().at("Bottom/See"), "Button5-11");
    beginPreview(From::Carousel);
}

void SkinOffer::SeeZhuTiWuImage() {
    sounds().Click();
    beginPreview(From::LevelPopUp);
}

void SkinOffer::CloseZhuTiWuImage() {
    endPreview(From::Carousel);
}

void SkinOffer::BackZhuTiWuMap() {
    endPreview(From::LevelPopUp);
}

void SkinOffer::beginPreview(From from) {
    // The last preview is still on its way back, and what it gives back comes first: begun now, this one would lose
    // its overlay to that return and never end.
    if (panels::isOpen(Ref(&object()))) return;
    const auto offer = ThemeRoomData::ZhuTiWuing;
    const RoomSkin* skin = offer ? offer->skin() : nullptr;
    if (!skin || inSeeZhuTiWuSkin) return logs::warn("there is no theme-room skin to preview");
    CameraMovement& scene = home();
    from_ = from;
    carouselWaits = false;
    if (from == From::Carousel)
        panels::hide(carousel().object());
    else
        showLevelPopUp(false);
    scene.Top->setActive(false);
    // The house itself shows, with nothing over it.
    panels::open(Ref(&object()), {.plays = false});
    for (const char* back : {"1", "2"}) at(back)->setActive(false);
    SeeRoomID = skin->roonid;
    wornBefore = RoomSkinSwitch::wornSkin(SeeRoomID);
    const char* back = from == From::Carousel ? "1" : "2";
    TimeMgr::Wait(backButtonSeconds, [self = Ref(this), back] {
        if (self && inSeeZhuTiWuSkin) self->at(back)->setActive(true);
    });
    const Ref<Object> dust = dustOf(SeeRoomID);
    isSeeOldFurniture = dust && dust->active();
    inSeeZhuTiWuSkin = true;
    if (dust) dust->setActive(false);
    SceneConfigurationUtils::roomOnLook = {SeeRoomID, wornBefore};
    RoomSkinSwitch::switchRoom(*skin, RoomSkinSwitch::Form::Preview);
}

void SkinOffer::endPreview(From from) {
    if (!inSeeZhuTiWuSkin) return;
    sounds().Click();
    at(from == From::Carousel ? "1" : "2")->setActive(false);
    inSeeZhuTiWuSkin = false;
    if (const Ref<Object> dust = dustOf(SeeRoomID); dust && isSeeOldFurniture) dust->setActive(true);
    if (const RoomSkin* worn = skinOfRoom(SeeRoomID, wornBefore)) {
        // A room that wore another skin than the base one also loses the previewed skin's effect.
        if (wornBefore > RoomSkin::baseSort)
            if (const RoomSkin* base = skinOfRoom(SeeRoomID, RoomSkin::baseSort))
                RoomSkinSwitch::switchRoom(*base, RoomSkinSwitch::Form::Preview);
        RoomSkinSwitch::switchRoom(*worn, RoomSkinSwitch::Form::Preview);
    }
    SceneConfigurationUtils::roomOnLook.reset();
    TimeMgr::Wait(returnSeconds, [self = Ref(this), from] {
        if (!self) return;
        CameraMovement& scene = home();
        panels::hide(Ref(&self->object()));
        scene.Top->setActive(true);
        if (from == From::Carousel) {
            return panels::open(inScene<ThemeRoomCarousel>().object(), {.covers = {homeDimmer()}, .plays = false});
        }
        // A level pop-up closed during the preview stays closed, as shown again it would neither start nor close;
        // the carousel that its close brought back comes instead.
        if (!scene.popUp().isPopup) {
            if (std::exchange(self->carouselWaits, false)) inScene<ThemeRoomCarousel>().OpenZhuTiWu(0);
            return;
        }
        showLevelPopUp(true);
    });
}

bool SkinOffer::backKey() {
    if (!inSeeZhuTiWuSkin || !object().active()) return false;
    // The key does what the overlay's back button does, once the button shows.
    if (at("1")->active()) CloseZhuTiWuImage();
    if (at("2")->active()) BackZhuTiWuMap();
    return true;
}

void SkinOffer::BuyRoomSkin() {
    if (!carousel().takesTaps()) return;
    sounds().Click();
    Func::PlayAnim(carousel().at("Bottom/Buy"), "Button5-11");
    if (const auto goods = carousel().goods) Purchase::BuySoap(goods);
}

void SkinOffer::CheckBuyZhuTiWu(int SkinID) {
    if (CameraMovement::mcamera && inScene<ThemeRoomCarousel>().isOpen()) inScene<ThemeRoomCarousel>().CloseZhuTiWu();
    DataLoader::player.RoomSkinGet.add(SkinID);
    const std::string id = toText(SkinID);
    List<std::string> levels;
    const auto offer = ThemeRoomData::offerOfSkin(id);
    if (offer) {
        for (const std::string& level : offer->Level) {
            if (!offer->FinishLevel.contains(level)) offer->FinishLevel.add(level);
            levels.add(level);
        }
        offer->GetSkin = true;
    }
    PlayerUtils::playerSave(DataLoader::player);
    if (http::isReachable()) PlayerUtils::playerSaveOnline(DataLoader::player);
    if (CameraMovement::mcamera) SkinShow::PintuGetSkinEffect(true, id, true);
    logs::info("SkinID:{}", SkinID);
    // The pass goes with the offer of that skin, else with the current one.
    Protocal::UploadActivityPintu(join(levels, "_"), true, offer ? offer->ActivityID : 0);
}

void SkinOffer::LingQuZhuTiWu() {
    if (!carousel().takesTaps()) return;
    sounds().Click();
    Func::PlayAnim(carousel().at("Bottom/DuiHuan"), "Button5-11");
    if (Protocal::isClaimingSkin()) return;
    home().isLingQuSkin = true;
    Protocal::PintuGetSkinID();
}

namespace {

const statics::Reset resetSkinOffer(statics::Order::Features, statics::restore(SkinOffer::inSeeZhuTiWuSkin));

}  // namespace
