/*
 * Moves `content` inside its parent's rectangle by drag, wheel, fling, spring and scrollbar.
 * Pointer drags and the wheel set the position at once, while `advance` runs in the late update:
 * it takes over values written to the bars, coasts or springs back, then compares the position
 * with that of the frame before. From that difference come the fling speed during a drag and the
 * call of `onScroll`. All of it works in anchored positions, with `range` giving the limits.
 */
#include "engine/ui/ScrollView.h"

#include "engine/input/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"
#include "engine/ui/Slider.h"

namespace {

// Below the speed a fling stops; within the distance the spring snaps home, and a range no longer
// than it counts as nothing to scroll.
constexpr float restSpeed = 2, restDistance = 0.1f;
/// How much of a frame's drag speed goes into the speed of the fling.
constexpr float flingResponse = 0.25f;
/// Design pixels a notch of the mouse wheel.
constexpr float wheelStep = 90;

Vec2 nearestIn(const Rect& range, Vec2 position) {
    return glm::clamp(position, range.min, range.max);
}

/// An overshoot that gives less and less, and never reaches the view's size.
Vec2 stretched(Vec2 overshoot, Vec2 viewSize) {
    // An overshoot of 200 in a view of 400 gives a pull of 110 and a stretch of 110 / 1.275, about
    // 86. The floor of 1 keeps an empty view from dividing by zero.
    const Vec2 pull = overshoot * 0.55f;
    return pull / (1.f + glm::abs(pull) / glm::max(viewSize, Vec2(1)));
}

}  // namespace

// Content smaller than the view is padded to the view's size, shared out by the pivot, so both
// limits meet and it cannot scroll. With a view from 0 to 100, the anchor at 100 and content from
// -300 to 0 around its pivot, the limits are 0 and 200. The final `min` stops rounding from
// putting the lower limit above the upper one, which `nearestIn` relies on.
Rect ScrollView::range() const {
    const Rect view = content->parent()->rect(), own = content->rect();
    const Vec2 scale = glm::abs(Vec2(content->localScale()));
    const Vec2 lack = glm::max(view.size() - own.size() * scale, Vec2(0));
    const Rect padded{own.min * scale - lack * content->pivot(), own.max * scale + lack * (1.f - content->pivot())};
    const Vec2 anchor = view.min + view.size() * glm::mix(content->anchorMin(), content->anchorMax(), content->pivot());
    const Vec2 highest = view.min - padded.min - anchor;
    return {glm::min(view.max - padded.max - anchor, highest), highest};
}

Vec2 ScrollView::onAxes(Vec2 wanted) const {
    const Vec2 now = content->anchoredPosition();
    return {horizontal ? wanted.x : now.x, vertical ? wanted.y : now.y};
}

void ScrollView::setContentPosition(Vec2 position) {
    content->setAnchoredPosition(onAxes(position));
}

// The fraction runs against the position: at the upper limit it is 0, at the lower one 1. An axis
// without room to scroll reports a fixed 0 across or 1 upwards instead of dividing by almost
// nothing.
Vec2 ScrollView::normalizedPosition() const {
    const Rect limits = range();
    const Vec2 travelled = limits.max - content->anchoredPosition(), length = limits.size();
    return {length.x > restDistance ? travelled.x / length.x : 0, length.y > restDistance ? travelled.y / length.y : 1};
}

// The inverse of `normalizedPosition` for one axis. It ends the fling on that axis, which would
// otherwise carry the content away from the new place.
void ScrollView::moveToFraction(int axis, float fraction) {
    const Rect limits = range();
    Vec2 position = content->anchoredPosition();
    position[axis] = limits.max[axis] - limits.size()[axis] * fraction;
    content->setAnchoredPosition(onAxes(position));
    velocity[axis] = 0;
}

void ScrollView::setNormalizedPosition(Vec2 position) {
    for (int axis : {0, 1}) moveToFraction(axis, position[axis]);
}

Vec2 ScrollView::pointInView(const PointerEvent& event) const {
    return pointOn(*content->parent(), pointer::toWorld(event.position)).value_or(Vec2(0));
}

void ScrollView::onDragBegin(const PointerEvent& event) {
    if (!running()) return;
    dragging_ = true;
    velocity = {};
    // Keeps the grabbed spot under the pointer, wherever in the content the drag began.
    grabOffset_ = content->anchoredPosition() - pointInView(event);
}

void ScrollView::onDrag(const PointerEvent& event) {
    if (!dragging_) return;
    const Vec2 wanted = pointInView(event) + grabOffset_;
    // Worked out anew from the pointer and not from the current position, so the stretch does not
    // build up from event to event.
    Vec2 position = edges == ScrollEdges::Free ? wanted : nearestIn(range(), wanted);
    if (edges == ScrollEdges::Elastic) position += stretched(wanted - position, content->parent()->rect().size());
    setContentPosition(position);
}

// False leaves the wheel unused, as during a drag. With both axes scrolling, the wheel moves the
// vertical one. At an end it still returns true, though nothing moves.
bool ScrollView::onWheel(float notches) {
    if (!running() || !content || dragging_) return false;
    velocity = {};
    // Up the wheel shows what lies above, or, along a list that runs sideways, what lies to the left.
    const Vec2 step = vertical ? Vec2(0, -notches * wheelStep) : Vec2(notches * wheelStep, 0);
    const Vec2 start = content->anchoredPosition(), wanted = start + step;
    setContentPosition(edges == ScrollEdges::Free ? wanted : nearestIn(range(), wanted));
    return true;
}

void ScrollView::onDisable() {
    dragging_ = false;
    velocity = {};
}

void ScrollView::advance() {
    if (!content) return;
    // Before coasting, since a bar that was moved sets the speed of its axis to zero.
    followBars();
    if (!dragging_) coast();
    const Vec2 position = content->anchoredPosition();
    // Taken after bars and coasting, so it also covers drags and positions set from outside since
    // the last frame.
    const Vec2 moved = position - std::exchange(lastPosition_, position);
    // While the pointer is held still `moved` is zero and the speed fades, so letting go after a
    // pause does not fling.
    if (dragging_) velocity = inertia ? blend(velocity, moved / frame::stepSeconds, flingResponse) : Vec2(0);
    if (horizontalBar || verticalBar) updateBars();
    if (moved != Vec2(0)) onScroll.invoke(normalizedPosition());
}

void ScrollView::coast() {
    const Vec2 start = content->anchoredPosition();
    const Rect limits = range();
    const Vec2 home = edges == ScrollEdges::Free ? start : onAxes(nearestIn(limits, start));
    // Even at rest the content can lie outside the limits, for instance after its size has
    // changed, so the distance counts as well as the speed.
    if (velocity == Vec2(0) && glm::distance(home, start) < restDistance / 10) return;

    Vec2 position = start;
    for (int axis : {0, 1}) {
        float& speed = velocity[axis];
        if (edges == ScrollEdges::Elastic && home[axis] != start[axis]) {
            // `smoothDamp` carries `speed` on from frame to frame, so a fling that runs over the
            // end flows into the spring.
            position[axis] = smoothDamp(start[axis], home[axis], speed, elasticity, frame::stepSeconds);
            if (std::abs(position[axis] - home[axis]) >= restDistance) continue;
            position[axis] = home[axis];
            speed = 0;
        } else {
            // The power makes the slowdown independent of the frame rate: with 0.135, a speed of
            // 1000 falls to about 367 in half a second, whatever the number of frames.
            speed = inertia && std::abs(speed) > restSpeed ? speed * std::pow(deceleration, frame::stepSeconds) : 0;
            position[axis] += speed * frame::stepSeconds;
        }
    }
    setContentPosition(edges == ScrollEdges::Clamped ? nearestIn(limits, position) : position);
}

void ScrollView::followBars() {
    for (int axis : {0, 1}) {
        const Ref<Scrollbar>& bar = axis == 0 ? horizontalBar : verticalBar;
        // A value other than the one `updateBars` wrote last means that somebody else has set it.
        // The initial -1 stands for nothing written yet, so a bar's starting value does not move
        // the content.
        if (bar && lastBarValues_[axis] >= 0 && bar->value != lastBarValues_[axis])
            moveToFraction(axis, clamp01(bar->value));
    }
}

void ScrollView::updateBars() {
    const Vec2 view = content->parent()->rect().size();
    // A view of 100 with 200 to scroll shows 100 / 300, a third; content that fits gives 1.
    const Vec2 seen = view / glm::max(view + range().size(), Vec2(1));
    // Clamped here just as `setValue` clamps, so that the bar holds exactly this number. Otherwise
    // `followBars` would take an overshoot for a move of the bar and stop the spring.
    lastBarValues_ = glm::clamp(normalizedPosition(), 0.f, 1.f);
    for (int axis : {0, 1}) {
        if (const Ref<Scrollbar>& bar = axis == 0 ? horizontalBar : verticalBar) {
            bar->handleSize = seen[axis];
            bar->setValue(lastBarValues_[axis]);
        }
    }
}

COMPONENT(ScrollView) {
    FIELD(content);
    FIELD(horizontal);
    FIELD(vertical);
    FIELD(edges);
    FIELD(elasticity);
    FIELD(inertia);
    FIELD(deceleration);
    OPTIONAL_FIELD(horizontalBar);
    OPTIONAL_FIELD(verticalBar);
    FIELD(onScroll);
}
