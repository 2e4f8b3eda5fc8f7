/*
 * Zooms the house view with a state machine that moves on once per frame. `SetState`, a key or a
 * pinch only writes a `ChangeTo` state; `stepTransition` turns it into its `Process` state, and
 * `animationEnds` then moves the content until a resting state is set. A position saved in
 * `CameraMovement::ContentPos` can steer a zoom into the house and is cleared as any zoom ends.
 * `ScrollView` is given drags to pan with only in `GSRS_Big`.
 */
#include "story/GestureScrollRect.h"
#include "core/screen/PanelMotion.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"
#include "home/CameraMovement.h"
#include "home/guides/MapGuideCtrl.h"
#include "social/themerooms/SkinOffer.h"
#include "story/StoryRows.h"
#include "story/house/FurnitureShop.h"
#include "story/house/HouseFurniture.h"
#include "story/tasks/TaskFlow.h"
#include "story/tasks/TaskPanel.h"

COMPONENT(GestureScrollRect) {
    BASE(ScrollView);
}

namespace {

// Seconds; with the factor below, an animation is over after 0.2 * 1.1 = 0.22.
constexpr float processTotalTime = 0.2f;
/// An animation rests on its target for a moment before it counts as over.
constexpr float animationEnd = 1.1f;
constexpr float pinchPixels = 30;

/// The zoom guide: its level, its number, and its steps.
constexpr int zoomGuideLevel = 12, zoomGuide = 5;
// The steps do not run in numeric order: 0, then 2 after a zoom out, then 1 after the next zoom
// in. `story::guideStep` reads 0 where nothing is stored.
constexpr int notBegun = 0, zoomedOut = 2, learnt = 1;

bool zoomGuideIsAt(int step) {
    return DataLoader::player.Unlocklevel == zoomGuideLevel && story::guideStep(zoomGuide) == step &&
           !home().is_Finishmission;
}

// The last stretch whose start is reached wins, so the table must stay in ascending order. With 60
// tasks done the loop passes 0, 18, 38 and 59 and ends on room 4; with 230 it ends on 13.
int roomOfTheStory() {
    struct Stretch {
        int fromTasksDone, room;
    };
    static constexpr Stretch stretches[] = {{0, 1},   {18, 2},   {38, 3},   {59, 4},   {82, 5},   {110, 6},  {135, 7},
                                            {154, 8}, {171, 11}, {186, 12}, {199, 13}, {216, 14}, {228, 13}, {246, 14}};
    int room = 1;
    for (const Stretch& stretch : stretches)
        if (DataLoader::player.CurMission.size() >= stretch.fromTasksDone) room = stretch.room;
    return room;
}

Vec2 positionOf(int room) {
    return {story::room(room).x, story::room(room).y};
}

/// Also while a skin is previewed: its overlay stands in for the top bar.
bool storyHasTheScreen() {
    return home().tasks().isPlaying() || home().furnitureShop().is_buyfurniture || SkinOffer::inSeeZhuTiWuSkin;
}

}  // namespace

void GestureScrollRect::SetState(GestureScrollRectState state, int roomId) {
    room = roomId;
    gestureScrollRectState = state;
    Is_NeedToChangeState = true;
}

float GestureScrollRect::showRoom(int id) {
    setEnabled(true);
    SetState(GSRS_ChangeToBig, id);
    return nearlyEqual(content->anchoredPosition(), positionOf(id)) ? 0.1f : 0.4f;
}

bool GestureScrollRect::isResting() const {
    return gestureScrollRectState == GSRS_Normal || gestureScrollRectState == GSRS_Big ||
           gestureScrollRectState == GSRS_Bigx2;
}

void GestureScrollRect::onUpdate() {
    if (!DataLoader::Data || !DataLoader::Data->LoadingDone) return;
    if (!input::wantsText()) readKeys();
    // A pending zoom is stepped before the checks below, so one requested while a task plays or a
    // panel is open still runs to its end.
    if (!isResting()) return stepTransition();
    if (storyHasTheScreen() || panels::anyOpen()) return;
    readPinch();
    stepTransition();
}

void GestureScrollRect::onLateUpdate() {
    if (isResting()) advance();
}

void GestureScrollRect::request(GestureScrollRectState state) {
    gestureScrollRectState = state;
    Is_NeedToChangeState = true;
    // Clearing the pinch makes fingers that stay down measure from a new distance after the zoom.
    // `animationEnds` turns inertia on again.
    beginGestureDrag = inertia = false;
}

void GestureScrollRect::readKeys() {
    if (input::keyPressed('A') && gestureScrollRectState == GSRS_Normal) request(GSRS_ChangeToBig);
    if (input::keyPressed('S') && gestureScrollRectState == GSRS_Big) request(GSRS_ChangeToNormal);
}

void GestureScrollRect::readPinch() {
    if (input::touchCount() != 2) {
        beginGestureDrag = false;
        return;
    }
    const float distance = glm::distance(input::touchPosition(0), input::touchPosition(1));
    // The first frame with two fingers sets the reference. From 200 pixels, 231 zooms in and 169
    // zooms out, while a change of exactly 30 does nothing.
    if (!std::exchange(beginGestureDrag, true)) gestureDistance = distance;
    const float spread = distance - gestureDistance;
    if (gestureScrollRectState == GSRS_Normal && spread > pinchPixels) request(GSRS_ChangeToBig);
    if (gestureScrollRectState == GSRS_Big && -spread > pinchPixels) request(GSRS_ChangeToNormal);
}

void GestureScrollRect::stepTransition() {
    switch (gestureScrollRectState) {
    case GSRS_ChangeToBig:
        return beginZoomIn();
    case GSRS_ChangeToNormal:
        return beginZoomOut();
    case GSRS_ChangeToBigx2:
        return beginZoomCloser();
    case GSRS_ChangeToBigProcess:
        if (animationEnds()) arriveInRoom();
        return;
    case GSRS_ChangeToNormalProcess:
        if (animationEnds()) arriveInOverview();
        return;
    case GSRS_ChangeToBigx2Process:
        if (animationEnds()) gestureScrollRectState = GSRS_Bigx2;
        return;
    default:
        return;
    }
}

// Scaling the position with the content keeps the same spot in view: 110 at scale 1.1 becomes 130
// at 1.3. `reach` is half of what sticks out of the parent, so content 2600 wide after scaling may
// shift 800 either way in a parent of 1000. Smaller content gets a reach of 0.
Vec2 GestureScrollRect::samePlaceAt(float scale) const {
    const Vec2 reach = glm::max((content->rect().size() * scale - content->parent()->rect().size()) / 2.f, Vec2(0));
    return glm::clamp(content->anchoredPosition() * scale / content->localScale().y, -reach, reach);
}

void GestureScrollRect::beginZoomIn() {
    if (zoomGuideIsAt(zoomedOut)) {
        story::setGuideStep(zoomGuide, learnt);
        MapGuideCtrl::_guide->GuideEnd();
    }
    // The order decides: coming from the closer zoom keeps the place, then a requested room beats
    // the saved position, and the story's room comes last. `std::exchange` uses the room up, so a
    // later pinch does not return to it.
    Vec2 target = CameraMovement::ContentPos;
    if (content->localScale().y > roomScale)
        target = samePlaceAt(roomScale);
    else if (room != -1)
        target = positionOf(std::exchange(room, -1));
    else if (target == CameraMovement::noContentPos)
        target = positionOf(roomOfTheStory());
    beginAnimation(GSRS_ChangeToBigProcess, roomScale, target);
}

void GestureScrollRect::beginZoomOut() {
    home().furniture().CloseFurnitureCollider();
    home().Top->setActive(false);
    beginAnimation(GSRS_ChangeToNormalProcess, overviewScale, Vec2(0));
}

void GestureScrollRect::beginZoomCloser() {
    const Vec2 saved = CameraMovement::ContentPos;
    beginAnimation(GSRS_ChangeToBigx2Process, closeScale,
                   saved == CameraMovement::noContentPos ? samePlaceAt(closeScale) : saved);
}

// The start is read from the content as it is now, so a zoom requested in the middle of another
// goes on without a jump.
void GestureScrollRect::beginAnimation(GestureScrollRectState process, float scale, Vec2 position) {
    if (process != GSRS_ChangeToNormalProcess) {
        home().RoomBtn->setActive(false);
        if (DataLoader::player.Region == 0) DataLoader::player.Region = 1;
    }
    stopMovement();
    curAnchoredPosition = content->anchoredPosition();
    curScale = content->localScale().y;
    targetAnchoredPosition = position;
    targetScale = scale;
    curProcessTotalTime = 0;
    gestureScrollRectState = process;
}

bool GestureScrollRect::animationEnds() {
    curProcessTotalTime += frame::deltaTime();
    const float progress = curProcessTotalTime / processTotalTime;
    content->setLocalScale(blend(curScale, targetScale, progress));
    content->setAnchoredPosition(blend(curAnchoredPosition, targetAnchoredPosition, progress));
    if (progress < animationEnd) return false;

    // A saved position serves one zoom; left in place, it would also draw the next zoom in to it.
    CameraMovement::ContentPos = CameraMovement::noContentPos;
    Is_NeedToChangeState = false;
    inertia = true;
    return true;
}

void GestureScrollRect::arriveInRoom() {
    gestureScrollRectState = GSRS_Big;
    home().furniture().ShowFurnitureCollider();
    // The zoom out hid the top bar; only a show that hid it too, and brings it back at its end, may keep it hidden.
    // The furniture shop's question hides nothing.
    const bool barIsTaken =
        home().tasks().isPlaying() || home().furnitureShop().delivering() || SkinOffer::inSeeZhuTiWuSkin;
    if (!barIsTaken) home().taskPanel().TopGameobjectSetTrue();
}

void GestureScrollRect::arriveInOverview() {
    gestureScrollRectState = GSRS_Normal;
    home().RoomBtn->setActive(true);
    if (!zoomGuideIsAt(notBegun)) return;
    story::setGuideStep(zoomGuide, zoomedOut);
    MapGuideCtrl::_guide->GuideEnd();
    MapGuideCtrl::_guide->StartSceneSuoxiao();
}

// A second finger means a pinch, which must not drag the house as well.
bool GestureScrollRect::mayPan() const {
    return gestureScrollRectState == GSRS_Big && input::touchCount() < 2 && !storyHasTheScreen();
}

void GestureScrollRect::onDragBegin(const PointerEvent& event) {
    Is_Drag = true;
    if (mayPan()) ScrollView::onDragBegin(event);
}

void GestureScrollRect::onDrag(const PointerEvent& event) {
    if (dragging() && mayPan() && !MapGuideCtrl::_guide->is_start) ScrollView::onDrag(event);
}

void GestureScrollRect::onDragEnd(const PointerEvent& event) {
    Is_Drag = false;
    // Passed on without asking `mayPan`, so a drag that `ScrollView` has begun also ends when a
    // zoom or a second finger came in between.
    ScrollView::onDragEnd(event);
}
