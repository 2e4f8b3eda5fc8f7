/*
 * Shows a newly won skin in the furniture show's panel, as a routine that runs over several
 * frames. PintuGetSkinEffect raises the white cover and starts present, which fills the panel
 * behind the cover, lifts the cover and waits for a tap; finish then gives the panel back and runs
 * what afterShow queued meanwhile. The running_ flag tells afterShow whether to queue or to run at
 * once.
 */
#include "social/themerooms/SkinShow.h"

#include "core/screen/PanelMotion.h"
#include "core/sound/SoundController.h"
#include "core/tables/GameTables.h"
#include "core/timers/Func.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "platform/analytics/TaikingDataCtrl.h"
#include "social/themerooms/ThemeRoomCarousel.h"
#include "social/themerooms/ThemeRoomRecords.h"
#include "story/effects/FurnitureShow.h"
#include "story/effects/TaskEffects.h"
#include "story/effects/WhiteFlash.h"

COMPONENT(SkinShow) {
    FIELD(GetZhuTiWuImage);
}

namespace {

constexpr float pictureSeconds = 1.3f, showSeconds = 2;
constexpr const char* pictureName = "PintuSkinGet";

}  // namespace

float SkinShow::PintuGetSkinEffect(bool /*is_while*/, const std::string& SkinID, bool pintu) {
    // Without the house camera nothing is shown and no flag is set, but the caller gets the same 2
    // s.
    if (!CameraMovement::mcamera) return showSeconds;
    SkinShow& show = inScene<SkinShow>();
    PintuSkinGet = pintu;
    MengxinSkinGet = !pintu;
    home().taskEffects().SceneWhile->show();
    // A second show within the first shares its cover and flags, and replaces its picture.
    show.stopAllRoutines();
    show.running_ = true;
    show.start(show.present(SkinID, pintu));
    return showSeconds;
}

// The id is taken by value because the routine outlives the call that started it.
Routine SkinShow::present(std::string skinId, bool pintu) {
    FurnitureShow& panel = home().furnitureShow();
    co_await waitSeconds(pictureSeconds);
    destroyNow(picture_);
    picture_ = Object::create(pictureName, panel.JiajuGetEffect->at("Stand"));
    picture_->setLocalScale(1);
    const Ref<Image> image = picture_->add<Image>();
    image->sprite = Sprite::find("ZhuTiWu", skinId);
    image->blocksTaps = false;
    if (image->sprite) image->setNativeSize();
    const auto id = tryParseInt(skinId);
    const RoomSkin* skin = id ? findRoomSkin(*id) : nullptr;
    panel.JiajuGetText->text = skin ? skin->name : "新装扮";
    panel.JiajuGetText->object().setActive(true);
    const Ref<Text> hint = panel.JiajuGetEffect->at<Text>("Hint");
    // Saved only while empty: a second show within the first would otherwise store the show's own
    // wording as the panel's hint.
    if (hint_.empty()) hint_ = hint->text;
    hint->text = "点一下，看看新装扮";
    panels::open(panel.JiajuGetEffect, {.plays = false});
    Func::PlayAnim(panel.JiajuGetEffect, "Present");
    sounds().BuyProp02();
    if (pintu && skin) TaikingDataCtrl::PintuSkinGet(skin->name);
    GetZhuTiWuImage->setActive(true);

    // The rest of the 2 s: 1.3 s have passed already, so the cover goes after another 0.7 s.
    co_await waitSeconds(showSeconds - pictureSeconds);
    home().taskEffects().SceneWhile->hide();
    do co_await nextFrame();
    while (!input::pointerPressed());
    finish();
}

void SkinShow::afterShow(std::function<void()> then) {
    if (!CameraMovement::mcamera || !inScene<SkinShow>().running_) return then();
    inScene<SkinShow>().waiting_.add(std::move(then));
}

void SkinShow::finish() {
    // Read before the flags are cleared below.
    const bool reopen = PintuSkinGet;
    // Cleared before the queue runs, so a callback that calls afterShow is served at once.
    running_ = false;
    if (!hint_.empty()) home().furnitureShow().JiajuGetEffect->at<Text>("Hint")->text = std::exchange(hint_, "");
    PintuSkinGet = MengxinSkinGet = false;
    home().isLingQuSkin = false;
    panels::hide(home().furnitureShow().JiajuGetEffect);
    GetZhuTiWuImage->setActive(false);
    destroy(picture_);
    picture_ = {};
    // Unlike 0, -1 leaves a running click lock in force.
    if (reopen) inScene<ThemeRoomCarousel>().OpenZhuTiWu(-1);
    // The queue is emptied before the first callback runs, so one that starts a new show can queue
    // more without disturbing this loop.
    for (const auto& then : std::exchange(waiting_, {})) then();
}

namespace {

const statics::Reset resetSkinShow(statics::Order::Features,
                                   statics::restore(SkinShow::PintuSkinGet, SkinShow::MengxinSkinGet));

}  // namespace
