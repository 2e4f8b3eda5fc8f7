#include "core/screen/PanelMotion.h"

#include "core/timers/Func.h"
#include "core/timers/TimeMgr.h"
#include "engine/anim/Animator.h"
#include "engine/base/Statics.h"
#include "engine/time/Frame.h"

namespace {

/// How long a hand-over's covers outlast the moment the next panel is due, should it hold them a little late.
constexpr float handOverMargin = 0.5f;

/// Every open and close of a panel moves its count on, so that a delayed step can tell whether it is still the
/// last word.
struct Motion {
    Ref<Object> panel;
    long count = 0;
    bool closing = false;
    /// What `open` gave it to hold; the holds themselves live in the covers.
    List<panels::CoverHold> covers;
    /// When it was last opened, for `top`.
    long openedAs = 0;
    /// Moves on with each `releaseCovers`, which calls off a hold still to come.
    long releases = 0;
};

/// Never destroyed: its handles must not outlive the scene's.
List<Motion>& motions = *new List<Motion>;
long opens = 0;

Motion& motionOf(const Ref<Object>& panel) {
    if (!panel) fail("a panel must exist to open or close");
    motions.removeIf([](const Motion& motion) { return !motion.panel; });
    const int index = motions.indexIf([&](const Motion& motion) { return motion.panel == panel; });
    if (index >= 0) return motions[index];
    motions.add({panel});
    return motions.last();
}

const Motion* findMotion(const Ref<Object>& panel) {
    const int index = motions.indexIf([&](const Motion& motion) { return motion.panel && motion.panel == panel; });
    return index >= 0 ? &motions[index] : nullptr;
}

/// A close is over once its panel is hidden, by whoever: a later plain show must not find it closing.
void forgetHiddenCloses() {
    for (Motion& motion : motions)
        if (motion.panel && !motion.panel->active()) motion.closing = false;
}

void letGo(const Ref<Object>& holder, const List<panels::CoverHold>& covers) {
    for (const panels::CoverHold& cover : covers)
        if (cover.backdrop) Cover::of(cover.backdrop).release(holder);
}

void hold(const Ref<Object>& holder, const List<panels::CoverHold>& covers, long count) {
    for (const panels::CoverHold& cover : covers) {
        Cover::of(cover.backdrop).hold(holder, cover.look);
        if (!cover.tapsAfter) continue;
        TimeMgr::Wait(*cover.tapsAfter, [holder, backdrop = cover.backdrop, count] {
            const Motion* motion = findMotion(holder);
            if (backdrop && (!motion || motion->count == count)) Cover::of(backdrop).letTakeTaps(holder, true);
        });
    }
}

/// The covers stay up without the panel until its successor holds them.
void bridge(const Ref<Object>& panel, const List<panels::CoverHold>& covers, float seconds) {
    for (const panels::CoverHold& cover : covers)
        if (cover.backdrop) Cover::of(cover.backdrop).bridge(seconds, cover.look, panel);
}

bool isInside(const Ref<Object>& inner, const Ref<Object>& outer) {
    for (Ref<Object> above = inner ? inner->parent() : Ref<Object>(); above; above = above->parent())
        if (above == outer) return true;
    return false;
}

bool stillTheClose(const Ref<Object>& panel, long count) {
    const Motion* motion = findMotion(panel);
    return motion && motion->count == count;
}

const bool forgets = frame::addHook(frame::Phase::SceneLeft, [] { motions.clear(); });
const bool followsObjects = frame::addHook(frame::Phase::Layout, forgetHiddenCloses);

}  // namespace

void panels::open(const Ref<Object>& panel, Opening how) {
    Motion& motion = motionOf(panel);
    const long count = ++motion.count;
    motion.closing = false;
    motion.openedAs = ++opens;
    // A panel opened again with other covers lets go of those it no longer names.
    for (const CoverHold& old : motion.covers)
        if (how.covers.indexIf([&](const CoverHold& now) { return now.backdrop == old.backdrop; }) < 0 && old.backdrop)
            Cover::of(old.backdrop).release(panel);
    motion.covers = how.covers;
    panel->setActive(true);
    if (how.plays) Func::PlayAnim(panel, "UIOpen");
    // What its close was to hand over to is called off with it.
    Cover::endBridgesFrom(panel);
    hold(panel, how.covers, count);
    if (how.ready)
        TimeMgr::Wait(how.readyAfter, [panel, count, ready = std::move(how.ready)] {
            if (panel && panel->activeInTree() && stillTheClose(panel, count)) ready();
        });
}

void panels::close(const Ref<Object>& panel, Closing how) {
    Motion& motion = motionOf(panel);
    // The first close stands: one that restarted it would keep a panel tapped again and again from ever going.
    if (motion.closing && panel->active()) return;
    const long count = ++motion.count;
    motion.closing = true;
    const List<CoverHold> covers = motion.covers;
    const float hideAfter = how.seconds;
    const float releaseAt = how.releaseAfter.value_or(hideAfter);
    const std::optional<float> thenAt = how.then ? std::optional(how.thenAfter.value_or(hideAfter)) : std::nullopt;

    if (how.deafens)
        for (const CoverHold& cover : covers) Cover::of(cover.backdrop).letTakeTaps(panel, false);

    const auto release = [panel, covers, count, releaseAt, hideAfter, thenAt] {
        if (!stillTheClose(panel, count)) return;
        // Covers that outlast the panel, or that wait for the next one, stay up without it meanwhile.
        const float outlasts = std::max(releaseAt - hideAfter, thenAt ? *thenAt - releaseAt + handOverMargin : 0.f);
        if (outlasts > 0) bridge(panel, covers, outlasts);
        letGo(panel, covers);
    };
    if (releaseAt <= 0)
        release();
    else if (releaseAt < hideAfter)
        TimeMgr::Wait(releaseAt, release);

    if (how.plays) Func::PlayAnim(panel, "UIClose");
    // Without a time of its own, what comes next follows `afterClose`.
    const bool thenFollows = how.then && !how.thenAfter;
    if (how.then && how.thenAfter)
        TimeMgr::Wait(*how.thenAfter, [panel, count, then = how.then] {
            if (stillTheClose(panel, count)) then();
        });

    const auto finish = [panel, count, release, thenFollows, hideAfter, releaseAt, thenAt, how = std::move(how)] {
        if (!panel) {
            if (how.afterClose) how.afterClose();
            return;
        }
        if (!stillTheClose(panel, count)) return;
        motionOf(panel).closing = false;
        if (releaseAt >= hideAfter) release();
        if (thenAt) bridge(panel, how.handsOverTo, std::max(0.f, *thenAt - hideAfter) + handOverMargin);
        if (const Ref<Animator> animator = panel->get<Animator>()) animator->setEnabled(false);
        panel->setActive(false);
        if (how.afterClose) how.afterClose();
        if (thenFollows) how.then();
    };
    if (hideAfter <= 0)
        finish();
    else
        TimeMgr::Wait(hideAfter, finish);
}

void panels::hide(const Ref<Object>& panel) {
    Motion& motion = motionOf(panel);
    ++motion.count;
    motion.closing = false;
    // Whatever it holds, as well as what it was opened with: it may have been opened by hand.
    Cover::releaseEverywhere(panel);
    panel->setActive(false);
}

void panels::showAgain(const Ref<Object>& panel) {
    const Motion* motion = findMotion(panel);
    open(panel, {.covers = motion ? motion->covers : List<CoverHold>{}, .plays = false});
    // The panels open inside it lost their holds with it, as hidden holders do, and are back with it now.
    for (const Motion& inner : motions)
        if (inner.panel && inner.panel != panel && inner.openedAs > 0 && !inner.closing &&
            inner.panel->activeInTree() && isInside(inner.panel, panel))
            hold(inner.panel, inner.covers, inner.count);
}

void panels::holdCovers(const Ref<Object>& holder, const List<CoverHold>& covers) {
    hold(holder, covers, motionOf(holder).count);
}

void panels::holdCoversAfter(const Ref<Object>& holder, float seconds, const List<CoverHold>& covers) {
    const long releases = motionOf(holder).releases;
    TimeMgr::Wait(seconds, [holder, covers, releases] {
        const Motion* motion = findMotion(holder);
        if (holder && motion && motion->releases == releases) hold(holder, covers, motion->count);
    });
}

void panels::releaseCovers(const Ref<Object>& holder) {
    if (!holder) return;
    ++motionOf(holder).releases;
    Cover::releaseEverywhere(holder);
}

void panels::letCoversTakeTaps(const Ref<Object>& holder, bool takesTaps) {
    Cover::letTakeTapsEverywhere(holder, takesTaps);
}

bool panels::isOpen(const Ref<Object>& panel) {
    return panel && panel->active() && !isClosing(panel);
}

bool panels::isClosing(const Ref<Object>& panel) {
    const Motion* motion = findMotion(panel);
    return motion && motion->closing && panel->active();
}

bool panels::anyOpen() {
    return anyOpenOver({});
}

bool panels::anyOpenOver(const Ref<Object>& part) {
    // A panel whose dimmer is a part of it holds no cover, but stands over the scene as much as one that does.
    return Cover::anyHeld() || motions.indexIf([&](const Motion& motion) {
        return motion.panel && motion.openedAs > 0 && motion.panel->activeInTree() && motion.panel != part &&
               !isInside(part, motion.panel);
    }) >= 0;
}

Ref<Object> panels::top() {
    const Motion* front = nullptr;
    for (const Motion& motion : motions)
        if (motion.panel && motion.panel->activeInTree() && !motion.closing && motion.openedAs > 0 &&
            (!front || motion.openedAs > front->openedAs))
            front = &motion;
    return front ? front->panel : Ref<Object>();
}

void panels::reset() {
    motions.clear();
    Cover::forgetAll();
}

namespace {

const statics::Reset resetPanels(statics::Order::Features, panels::reset);

}  // namespace
