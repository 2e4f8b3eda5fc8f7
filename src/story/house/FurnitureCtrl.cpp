/*
 * Turns a tap on a part of a piece into a squash and, where allowed, an offer to buy. The part
 * judges the press and the release, then asks its parent piece to squash itself or its tappable
 * parts; each of the two holds its own lock against repeats.
 */
#include "story/house/FurnitureCtrl.h"

#include "core/sound/SoundController.h"
#include "core/timers/MotionTimers.h"
#include "engine/scene/Fields.h"
#include "home/CameraMovement.h"
#include "home/guides/MapGuideCtrl.h"
#include "social/themerooms/SkinOffer.h"
#include "story/house/FurnitureShop.h"
#include "story/tasks/TaskFlow.h"

COMPONENT(FurnitureCtrl) {}

COMPONENT(FurnitureZujianCtrl) {
    BASE(RoomBtnObj);
}

void FurnitureCtrl::fScaleChange() {
    ScaleChange({object()});
}

void FurnitureCtrl::fzuScaleChange() {
    List<Ref<Object>> parts = object().children();
    // Parts with a disabled collider do not react to taps, so they keep still.
    parts.removeIf([](const Ref<Object>& part) { return !part->require<Collider>()->enabled(); });
    ScaleChange(parts);
}

void FurnitureCtrl::ScaleChange(const List<Ref<Object>>& objects) {
    constexpr float halfSeconds = 0.15f, easing = 0.15f, restSeconds = 0.05f;
    if (std::exchange(isSquashing_, true)) return;
    for (const Ref<Object>& squashed : objects)
        TimeMgr::run<ScaleChangeTimer>(squashed, squashed, Vec3(1.1f, 0.9f, 1), halfSeconds, halfSeconds, easing);
    // The lock lasts 0.35 s: two halves of 0.15 s and a rest of 0.05 s, so a new squash starts
    // from the restored scale.
    TimeMgr::Wait(2 * halfSeconds + restSeconds, [this] { isSquashing_ = false; });
}

void FurnitureZujianCtrl::onPress() {
    // A skin preview shows the room for the eye only: its furniture is not for sale meanwhile.
    isPressed_ = pointerIsOnHouse() && !SkinOffer::inSeeZhuTiWuSkin;
    if (isPressed_) RoomBtnObj::onPress();
}

void FurnitureZujianCtrl::onRelease() {
    RoomBtnObj::onRelease();
    if (!isPressed_) return;
    // This test is stricter than the one below. A finger that moved 100 pixels along both axes
    // gives 200 in sum, so there is no squash, but neither axis passes 150, so the offer still
    // opens.
    if (mouseposs.pointerStayedClose()) {
        sounds().FurnitureClick();
        if (!home().tasks().isPlaying()) ClickAnim();
    }
    if (mouseposs.pointerIsNear() && !home().tasks().isPlaying() && !MapGuideCtrl::_guide->is_start)
        home().furnitureShop().offer(row.FurnitureId);
}

void FurnitureZujianCtrl::ClickAnim() {
    constexpr float durationThreshold = 0.5f;
    if (std::exchange(is_ChangeScale, true)) return;
    const auto piece = object().parent()->require<FurnitureCtrl>();
    if (row.is_parentanim == 1)
        piece->fScaleChange();
    else
        piece->fzuScaleChange();
    // This outlasts the piece's own 0.35 s lock, so the same part never asks for a squash that its
    // own last one still blocks.
    TimeMgr::Wait(durationThreshold, [this] { is_ChangeScale = false; });
}
