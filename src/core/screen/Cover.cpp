#include "core/screen/Cover.h"

#include <memory>

#include "engine/base/Error.h"
#include "engine/input/Collider.h"
#include "engine/time/Frame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {

/// Never destroyed: its handles must not outlive the scene's.
List<std::unique_ptr<Cover>>& covers = *new List<std::unique_ptr<Cover>>;

void settleAll() {
    covers.removeIf([](const std::unique_ptr<Cover>& cover) { return !cover->backdrop(); });
    for (const std::unique_ptr<Cover>& cover : covers) cover->settle(true);
}

// Last in the frame, when every panel that opened or closed in it has done so.
const bool settles = frame::addHook(frame::Phase::Layout, settleAll);

}  // namespace

Cover::Cover(Ref<Object> backdrop) : backdrop_(std::move(backdrop)) {}

Cover& Cover::of(const Ref<Object>& backdrop) {
    if (!backdrop) fail("a cover needs a backdrop");
    for (const std::unique_ptr<Cover>& cover : covers)
        if (cover->backdrop_ == backdrop) return *cover;
    covers.add(std::make_unique<Cover>(backdrop));
    return *covers.last();
}

bool Cover::anyHeld() {
    for (const std::unique_ptr<Cover>& cover : covers)
        if (cover->backdrop_ && cover->held()) return true;
    return false;
}

void Cover::releaseEverywhere(const Ref<Object>& holder) {
    for (const std::unique_ptr<Cover>& cover : covers)
        if (cover->backdrop_) cover->release(holder);
}

void Cover::letTakeTapsEverywhere(const Ref<Object>& holder, bool takesTaps) {
    for (const std::unique_ptr<Cover>& cover : covers)
        if (cover->backdrop_ && cover->heldBy(holder)) cover->letTakeTaps(holder, takesTaps);
}

void Cover::endBridgesFrom(const Ref<Object>& from) {
    for (const std::unique_ptr<Cover>& cover : covers)
        if (cover->backdrop_ &&
            cover->holds_.removeIf([&](const Hold& hold) { return hold.until && hold.from == from; }) > 0)
            cover->settle();
}

void Cover::forgetAll() {
    covers.clear();
}

void Cover::hold(const Ref<Object>& holder, Look look) {
    if (!holder) fail("a cover's holder must exist");
    if (holder == backdrop_) fail("{} cannot hold itself", backdrop_->name);
    // Whichever panel holds it now, the gap is over: left up, the bridge would outlast that panel.
    holds_.removeIf([&](const Hold& hold) { return hold.holder == holder || hold.until; });
    holds_.add({holder, look, frame::count()});
    settle();
}

void Cover::bridge(float seconds, Look look, Ref<Object> from) {
    // No panel stands behind a gap, so a tap on it has nothing to close: it is swallowed, lest it close the next one
    // or lock the taps that would open it.
    look.takesTaps = false;
    holds_.removeIf([](const Hold& hold) { return hold.until.has_value(); });
    // Behind the holds of the panels still open under it, which decide the look.
    holds_.insert(0, {backdrop_, look, frame::count(), frame::realTime() + seconds, std::move(from)});
    settle();
}

void Cover::release(const Ref<Object>& holder) {
    if (holds_.removeIf([&](const Hold& hold) { return hold.holder == holder; }) > 0) settle();
}

void Cover::letTakeTaps(const Ref<Object>& holder, bool takesTaps) {
    for (Hold& hold : holds_)
        if (hold.holder == holder) hold.look.takesTaps = takesTaps;
    settle();
}

bool Cover::held() {
    dropLapsed(false);
    return !holds_.empty();
}

bool Cover::heldBy(const Ref<Object>& holder) {
    dropLapsed(false);
    return holds_.indexIf([&](const Hold& hold) { return hold.holder == holder; }) >= 0;
}

bool Cover::takesTaps() {
    return held() && holds_.last().look.takesTaps;
}

void Cover::dropLapsed(bool frameEnds) {
    // A panel may hold its cover a moment before it is shown, so a hold counts from the end of its frame.
    const long now = frame::count();
    const double time = frame::realTime();
    holds_.removeIf([&](const Hold& hold) {
        if (hold.until) return time >= *hold.until;
        return !hold.holder || (!hold.holder->activeInTree() && (frameEnds || hold.since < now));
    });
}

void Cover::settle(bool frameEnds) {
    if (!backdrop_) return;
    dropLapsed(frameEnds);
    if (holds_.empty()) {
        applied_.reset();
        if (backdrop_->active()) backdrop_->setActive(false);
        return;
    }
    if (!backdrop_->active()) backdrop_->setActive(true);
    apply(holds_.last().look);
}

void Cover::apply(const Look& look) {
    if (applied_ && applied_->takesTaps == look.takesTaps && applied_->tint == look.tint) return;
    applied_ = look;
    if (const Ref<Button> button = backdrop_->get<Button>()) button->setEnabled(look.takesTaps);
    if (const Ref<Collider> collider = backdrop_->get<Collider>()) collider->setEnabled(look.takesTaps);
    if (const Ref<Image> image = backdrop_->get<Image>()) {
        if (!ownTint_) ownTint_ = image->color;
        image->color = look.tint.value_or(*ownTint_);
    }
}
