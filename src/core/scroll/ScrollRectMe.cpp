/*
 * Limits how long a scroll view glides by filtering the moves that reach setContentPosition. Each
 * drag event restarts the clock, and the end of a drag arms a callback that goes off when the view
 * comes to rest or a move is refused.
 */
#include "core/scroll/ScrollRectMe.h"

#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"

namespace {

bool sameToOneDecimal(Vec2 a, Vec2 b) {
    return glm::round(a * 10.f) == glm::round(b * 10.f);
}

}  // namespace

void ScrollRectMe::restartClock() {
    _scrolledTime = 0;
    _lastPostion = Vec2(0);
}

void ScrollRectMe::onDrag(const PointerEvent& event) {
    ScrollView::onDrag(event);
    restartClock();
}

void ScrollRectMe::onDragEnd(const PointerEvent& event) {
    ScrollView::onDragEnd(event);
    restartClock();
    _stopScrollCallback = stopScrollCallback;
}

void ScrollRectMe::onUpdate() {
    advance();
    // A view at rest asks for no more moves.
    if (!dragging() && velocity == Vec2(0)) announceStop();
}

void ScrollRectMe::announceStop() {
    // The member is emptied before the call, so a second stop finds nothing to call.
    if (_stopScrollCallback) std::exchange(_stopScrollCallback, nullptr)(object());
}

void ScrollRectMe::setContentPosition(Vec2 position) {
    if (_scrolledTime < inertiaMaxTime && !sameToOneDecimal(position, _lastPostion)) {
        ScrollView::setContentPosition(position);
        _scrolledTime += frame::stepSeconds;
        _lastPostion = position;
        return;
    }
    // Filling the clock refuses further moves until a drag restarts it.
    announceStop();
    _scrolledTime = inertiaMaxTime;
}

COMPONENT(ScrollRectMe) {
    BASE(ScrollView);
    FIELD(inertiaMaxTime);
}
