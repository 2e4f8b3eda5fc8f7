/*
 * Tells taps from long presses on the house. onPress either goes to the room, when the whole house
 * is in view, or arms a long press; onUpdate then counts the time, shows a filling ring and opens
 * the skin chooser. PressPoint remembers where the finger went down, and its distance tests decide
 * whether the press still counts.
 */
#include "story/house/RoomBtnObj.h"

#include "core/timers/Func.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Frame.h"
#include "home/CameraMovement.h"
#include "home/guides/MapGuideCtrl.h"
#include "home/hud/HomeNotices.h"
#include "social/themerooms/SkinChooser.h"
#include "social/themerooms/SkinOffer.h"
#include "story/GestureScrollRect.h"
#include "story/StoryRows.h"
#include "story/tasks/TaskFlow.h"

COMPONENT(RoomBtnObj) {
    FIELD(roomid);
    FIELD(skinid);
}

COMPONENT(roomunlock) {}

namespace {

constexpr float tapPixels = 150;
constexpr float ringAppears = 0.3f, ringStepSeconds = 0.1f, longPressSeconds = 0.6f;

}  // namespace

void PressPoint::begin() {
    position_ = input::pointerPosition();
}

// Each axis is tested by itself, which allows a square round the starting point;
// pointerStayedClose limits the sum of both, a smaller diamond.
bool PressPoint::pointerIsNear() const {
    const Vec2 moved = glm::abs(input::pointerPosition() - position_);
    return moved.x <= tapPixels && moved.y <= tapPixels;
}

bool PressPoint::pointerStayedClose() const {
    const Vec2 moved = glm::abs(input::pointerPosition() - position_);
    return moved.x + moved.y < tapPixels;
}

// True means that a long press may open the skin chooser: the skin is a themed one, or the room's
// furniture is complete.
bool RoomBtnObj::RoomLocked(int SkinID, int RoomID) {
    if (SkinID != 0) {
        // Skin ids start at 1, so skin n sits at index n - 1. Skin id 0 means that RoomID is used
        // as given.
        if (!DataLoader::MyRoomSkinInfo.hasIndex(SkinID - 1)) return false;
        if (story::skin(SkinID).skinsort != RoomSkin::baseSort) return true;
        RoomID = story::skin(SkinID).roonid;
    }
    // The count runs on from one region of the room to the next.
    int owned = 0;
    bool complete = false;
    for (const RegionConfig& region : DataLoader::MyRegionData) {
        if (region.roomId != RoomID) continue;
        for (int id : region.furniturename) owned += DataLoader::player.FurnitureGet.contains(id);
        complete = owned >= region.furniturename.size();
    }
    return complete;
}

void RoomBtnObj::onPress() {
    // The start point is recorded before any early return, because the release handlers measure
    // from it even when no long press is armed.
    mouseposs.begin();
    if (input::touchCount() > 1 || home().tasks().isPlaying()) return;
    if (DataLoader::player.Unlocklevel != 1 && home()._gestureScrollRect->gestureScrollRectState == GSRS_Normal)
        return home().GotoRoom(roomid);
    if (MapGuideCtrl::_guide->is_start && !CameraMovement::PintuGuide && !CameraMovement::MengxinGuide) return;
    // A press that fails this test is not timed, so no ring appears.
    anxia = RoomLocked(skinid, roomid);
    time = 0;
}

void RoomBtnObj::onUpdate() {
    if (!anxia) return;
    if (SkinOffer::inSeeZhuTiWuSkin) return;
    time += frame::deltaTime();
    if (time < ringAppears) return;
    // Nothing shows for the first 0.3 s, so a short tap has no ring; from 0.3 to 0.6 s the ring
    // fills, and then the press is complete.
    if (time < longPressSeconds) return showRing();

    // The press ends before the distance is tested, so a finger that has wandered off also loses
    // its ring, and the chooser opens once at most per press.
    endPress();
    if (!mouseposs.pointerIsNear()) return;
    if (CameraMovement::PintuGuide) CameraMovement::PintuGuideIndex = 1;
    if (CameraMovement::MengxinGuide) CameraMovement::MengxinGuideIndex = 1;
    if (skinid != 0) roomid = story::skin(skinid).roonid;
    inScene<SkinChooser>().ChangeRoomSkinTanChu(roomid);
}

void RoomBtnObj::showRing() {
    if (!loadd) {
        const Vec3 finger(pointer::toWorld(input::pointerPosition()), 0);
        loadd = instantiate(loadTemplate("EffectPref/UI/Quanload"), finger, home().Scrollview);
    }
    // At 0.45 s this gives 0.15 / 0.1, cut to 1, so only the second arc is active.
    const int stage = static_cast<int>((time - ringAppears) / ringStepSeconds);
    for (const Ref<Object>& arc : loadd->children()) arc->setActive(arc->siblingIndex() == stage);
}

void RoomBtnObj::endPress() {
    anxia = false;
    // The exchange empties loadd, which lets the next press create a new ring at its own place.
    destroy(std::exchange(loadd, {}));
}

void roomunlock::onRelease() {
    if (!mousepos.pointerIsNear() || DataLoader::player.Unlocklevel == 1 || !pointerIsOnHouse()) return;
    Func::PlayAnim(object(), "Button5-11");
    home().notices().ShowRoomUnlock();
}

// False when the front graphic under the pointer lies outside the scroll view, such as a panel
// over the house; a pointer over no graphic counts as on the house.
bool pointerIsOnHouse() {
    const Ref<Object> front = pointer::reachAt(input::pointerPosition()).graphic;
    return !front || front->isWithin(*home().Scrollview);
}
