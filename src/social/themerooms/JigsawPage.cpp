// The theme rooms' page in the activity centre: it leads to the carousel.
#include "core/buttons/Rebind.h"
#include "core/sound/SoundController.h"
#include "core/timers/TimeMgr.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/PlainText.h"
#include "engine/ui/Text.h"
#include "events/centre/ActivityCentre.h"
#include "events/records/ActivityRecords.h"
#include "home/CameraMovement.h"
#include "home/hud/HomeNotices.h"
#include "social/themerooms/JigsawPopUp.h"
#include "social/themerooms/ThemeRoomCarousel.h"
#include "social/themerooms/ThemeRoomRecords.h"

namespace {

// Seconds between the start of the activity centre's close and the opening of the carousel.
constexpr float carouselDelay = 0.5f;

}  // namespace

void JigsawPopUp::PintuOpen(const ActivityObj& pintu) {
    ActivityCentre& centre = home().centre();
    // The old page is removed first, so opening the activity again does not stack a second one.
    destroyChildren(centre.huodongui);
    const Ref<Object> page = CameraMovement::LoadPrefabFromResource("huodonguiprefab09", centre.huodongui);
    page->setActive(true);
    page->at<Animator>("Button")->setBool("lingqu", true);
    if (!pintu.Description.empty())
        for (const char* text : {"Zhu", "Zhu2"}) page->at<Text>(text)->text = outsideText(pintu.Description);
    // The text is copied into the handler, because `pintu` is only a reference and the tap can
    // come long after this call.
    rebind(page->at("wenhao"), [content = pintu.Content] { home().centre().huodonghelpopen(content); });

    // The offers come after the page: the tap asks whether there are any.
    if (!pintu.is_begin) page->at<Text>("Button/Text")->text = "活动未开放";
    rebind(page->at("Button"), [] {
        CameraMovement& scene = home();
        // A value of 0 or more means that the click lock is running. It is started before the
        // checks below, so a refused tap also holds off the next one.
        if (scene.UIClickTime >= 0) return;
        scene.UIClickTime = CameraMovement::clickLockSeconds;
        sounds().Click();
        // The order decides the message: with no offers the player hears that the activity is
        // closed, even if the level gate would refuse too.
        if (ThemeRoomData::_wuinfo.empty()) return scene.notices().showTip("活动未开放");
        if (!UnlockLevels::hasPassed(UnlockLevels::pintulevel))
            return scene.notices().showGate(UnlockLevels::pintulevel);
        scene.centre().HuoDongClose();
        TimeMgr::Wait(carouselDelay, [] { inScene<ThemeRoomCarousel>().OpenZhuTiWu(0); });
    });
}
