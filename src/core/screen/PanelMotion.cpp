#include "core/screen/PanelMotion.h"

#include "core/timers/Func.h"
#include "core/timers/TimeMgr.h"
#include "engine/anim/Animator.h"
#include "engine/base/Statics.h"
#include "engine/time/Frame.h"

namespace {

/// Every open and close of a panel moves its count on, so that a close can tell whether it is still the last word.
struct Motion {
    Ref<Object> panel;
    long count = 0;
    bool closing = false;
};

/// Never destroyed: its handles must not outlive the scene's.
List<Motion>& motions = *new List<Motion>;

Motion& motionOf(const Ref<Object>& panel) {
    motions.removeIf([](const Motion& motion) { return !motion.panel; });
    const int index = motions.indexIf([&](const Motion& motion) { return motion.panel == panel; });
    if (index >= 0) return motions[index];
    motions.add({panel});
    return motions.last();
}

const bool forgets = frame::addHook(frame::Phase::SceneLeft, [] { motions.clear(); });

}  // namespace

void panels::open(const Ref<Object>& panel, float crossFade) {
    opened(panel);
    Func::PlayAnim(panel, "UIOpen", crossFade);
}

void panels::opened(const Ref<Object>& panel) {
    Motion& motion = motionOf(panel);
    ++motion.count;
    motion.closing = false;
    panel->setActive(true);
}

void panels::close(const Ref<Object>& panel, float delay, float seconds, std::function<void()> afterClose) {
    Motion& motion = motionOf(panel);
    // The first close stands: one that restarted it would keep a panel tapped again and again from ever going.
    if (motion.closing && panel->active()) return;
    const long count = ++motion.count;
    motion.closing = true;
    const auto stillClosing = [panel, count] { return panel && motionOf(panel).count == count; };
    TimeMgr::Wait(delay, [panel, stillClosing] {
        if (stillClosing()) Func::PlayAnim(panel, "UIClose");
    });
    TimeMgr::Wait(delay + seconds, [panel, count, afterClose = std::move(afterClose)] {
        if (!panel) {
            if (afterClose) afterClose();
            return;
        }
        Motion& now = motionOf(panel);
        if (now.count != count) return;
        now.closing = false;
        if (const Ref<Animator> animator = panel->get<Animator>()) animator->setEnabled(false);
        panel->setActive(false);
        if (afterClose) afterClose();
    });
}

void panels::closing(const Ref<Object>& panel) {
    Motion& motion = motionOf(panel);
    ++motion.count;
    motion.closing = true;
}

bool panels::isClosing(const Ref<Object>& panel) {
    const int index = motions.indexIf([&](const Motion& motion) { return motion.panel == panel; });
    return index >= 0 && motions[index].closing && panel->active();
}

namespace {

const statics::Reset resetPanelMotionState(statics::Order::Features, statics::restore(motions));

}  // namespace
