/*
 * Drives the home's four side-by-side pages and the vertical drag of the map. The first clear
 * movement of a drag decides its direction: sideways leaves the work to the scroll view, while up
 * or down switches that view off and moves `Arcade` if the map page is showing. On release
 * `pageAfterDrag` picks a page and `snap` glides there over the next frames. `UI_Now` counts pages
 * from 1, the tables from 0. `Slider_Sigle` makes a similar choice of direction for its own
 * object, held in a static shared by all its instances.
 */
#include "home/pager/SliderControl.h"

#include "core/scroll/PagerTabs.h"
#include "engine/base/Statics.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "home/CameraMovement.h"
#include "store/StorePanel.h"

COMPONENT(SliderControl) {
    FIELD(m_Scrollbar);
    FIELD(m_Scrollbar_select);
    FIELD(Button);
    FIELD(target);
    FIELD(selector);
    FIELD(Arcade);
    HANDLER(OnButtonClick);
}
COMPONENT(Slider_Sigle) {}

namespace {

constexpr int pageCount = 4, storePage = 1, mapPage = 2;
constexpr float pagePositions[pageCount] = {0, 0.3334f, 0.6667f, 1};
/// Between each page and the next.
constexpr float halfWays[pageCount - 1] = {0.1665f, 0.5f, 0.834f};
constexpr float flick = 0.02f, snapDistance = 0.01f;
constexpr float sampleSeconds = 0.1f, decisionSeconds = 0.02f;
/// The map has no lower bound.
constexpr float mapTop = 960;
constexpr float coastShare = 0.1f, coastLossPerFrame = 3;
constexpr const char* coasting = "InertialMotion";

}  // namespace

DragDirection directionOf(Vec2 moved, DragDirection otherwise) {
    // A tie, which includes no movement at all, keeps the earlier decision. A move of (3, -5) is
    // vertical, one of (4, 4) decides nothing.
    if (std::abs(moved.x) == std::abs(moved.y)) return otherwise;
    return std::abs(moved.x) > std::abs(moved.y) ? DragDirection::Horizontal : DragDirection::Vertical;
}

int SliderControl::pageAfterDrag(float position, float lastMove) {
    // Finds the page to the left of the position, at most 3, so the result stays within 1 to 4. At
    // 0.4 the left page is 2 and the halfway mark 0.5, so page 3 needs a last move of at least
    // 0.02. At 0.6 it is page 3 unless the last move was -0.02 or less.
    int left = 1;
    while (left < pageCount - 1 && position > pagePositions[left]) ++left;
    const bool goesRight = position <= halfWays[left - 1] ? lastMove >= flick : lastMove > -flick;
    return goesRight ? left + 1 : left;
}

void SliderControl::OnButtonClick(int value) {
    // Set before the range check, so a bad number still settles the pager on its current page.
    mNeedMove = true;
    if (value < 1 || value > pageCount) return logs::error("!!!!!");
    UI_Now = value;
    if (value == storePage && CameraMovement::mcamera) home().store().GotoShop();
}

void SliderControl::onUpdate() {
    if (input::pointerPressed()) {
        starPos = input::pointerPosition();
        // A touch catches a map that is still coasting.
        stopRoutine(coasting);
    }
    date -= frame::deltaTime();
    m_Scrollbar_select->value = m_Scrollbar->value;
    if (mNeedMove)
        snap();
    else if (date <= 0)
        sample();
}

void SliderControl::snap() {
    const float goal = pagePositions[UI_Now - 1];
    float& position = m_Scrollbar->value;
    // Within 0.01 of the goal the position jumps onto it and the movement ends, as damping alone
    // would only creep closer.
    mNeedMove = std::abs(position - goal) >= snapDistance;
    position = mNeedMove ? smoothDamp(position, goal, mMoveSpeed, SMOOTH_TIME, frame::deltaTime()) : goal;
    arrangePagerTabs(UI_Now - 1, Button, target, *selector);
}

void SliderControl::sample() {
    // Keeps the sample before the newest, so that at release `firststep` is normally 0.1 to 0.2
    // seconds old. Comparing with the newest could measure almost no time and miss a flick.
    firststep = std::exchange(secondstep, m_Scrollbar_select->value);
    if (direction == DragDirection::Vertical) firststep_v = input::pointerPosition().y;
    date = sampleSeconds;
}

void SliderControl::steer(DragDirection to) {
    direction = to;
    get<ScrollView>()->setEnabled(direction == DragDirection::Horizontal);
    UI_firstPos = Arcade->localPosition().y;
    firststep_v = input::pointerPosition().y;
}

void SliderControl::onDragBegin(const PointerEvent&) {
    // Measured from the press, not from this event, so the movement that started the drag counts.
    steer(directionOf(input::pointerPosition() - starPos, direction));
    mNeedMove = false;
    firststep = secondstep = m_Scrollbar->value;
}

void SliderControl::onDrag(const PointerEvent&) {
    const Vec2 moved = input::pointerPosition() - starPos;
    if (direction == DragDirection::Undecided)
        steer(directionOf(moved, direction));
    else if (direction == DragDirection::Vertical && UI_Now == mapPage)
        moveMapTo(UI_firstPos + moved.y, moved.y > 0);
}

// Coasting is decided before `UI_Now` changes, since it depends on the page that was dragged.
// After a vertical drag on the map the scrollbar still stands at 0.3334 with no last move, which
// gives page 2 again.
void SliderControl::onDragEnd(const PointerEvent&) {
    if (direction == DragDirection::Vertical && UI_Now == mapPage)
        start(coasting, InertialMotion((input::pointerPosition().y - firststep_v) * coastShare));
    UI_Now = pageAfterDrag(m_Scrollbar->value, m_Scrollbar->value - firststep);
    mNeedMove = true;
    mMoveSpeed = 0;
    direction = DragDirection::Undecided;
    get<ScrollView>()->setEnabled(true);
}

void SliderControl::moveMapTo(float height, bool upwards) {
    const Vec3 now = Arcade->localPosition();
    Arcade->setLocalPosition(Vec2(now.x, upwards && now.y >= mapTop ? mapTop : height));
}

Routine SliderControl::InertialMotion(float speed) {
    // A release 200 units from the last sample gives a speed of 20 and steps of 20, 17, 14 and so
    // on down to 2, or 77 units over seven frames. A speed of 0 moves nothing.
    for (float step = std::abs(speed); step > 0; step -= coastLossPerFrame) {
        moveMapTo(Arcade->localPosition().y + std::copysign(step, speed), speed > 0);
        co_await nextFrame();
    }
}

void Slider_Sigle::onStart() {
    get<ScrollView>()->setEnabled(false);
}

void Slider_Sigle::onDragBegin(const PointerEvent&) {
    starPos = input::pointerPosition();
    time = decisionSeconds;
}

void Slider_Sigle::onDrag(const PointerEvent&) {
    // Once decided, the direction is not measured again, and the image stays enabled only for a
    // vertical drag.
    if (direction != DragDirection::Undecided) return get<Image>()->setEnabled(direction == DragDirection::Vertical);
    time -= frame::deltaTime();
    // Waits 0.02 seconds for the finger to show where it is heading. A tie leaves it undecided,
    // and the next drag event tries again.
    if (time <= 0) direction = directionOf(input::pointerPosition() - starPos, direction);
}

namespace {

const statics::Reset resetSlider_Sigle(statics::Order::Features, statics::restore(Slider_Sigle::direction));

}  // namespace
