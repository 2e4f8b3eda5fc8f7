#include "drive/monkey/Covers.h"

#include "drive/Targets.h"
#include "engine/http/Http.h"
#include "engine/input/Collider.h"
#include "engine/input/Pointer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Frame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Shade.h"

namespace covers {
namespace {

/// Where a tap reaches something that would act on it.
struct Taker {
    Ref<Object> object;
    /// The front image at its point: the taker's own, or that of the cover over it.
    Ref<Object> front;
    bool isCollider = false;
    /// In the gap that a mask leaves around what a guide points at.
    bool inSpotlight = false;
};

bool groupsLetTapsPass(Object& object) {
    for (Ref<Object> above = object; above; above = above->parent())
        if (const auto group = above->get<CanvasGroup>(); group && group->enabled() && !group->blocksTaps) return true;
    return false;
}

/// Inset by a pixel, so that a cover that ends exactly at the edge counts.
List<Vec2> screenSamples() {
    const Vec2 size = screen::size();
    return {{1, 1}, {size.x - 1, 1}, {1, size.y - 1}, size - Vec2(1), size / 2.f};
}

bool coversScreen(const Graphic& graphic) {
    if (!graphic.blocksTaps || groupsLetTapsPass(graphic.object())) return false;
    const DrawState state = drawStateOf(graphic.object());
    for (const Vec2& sample : screenSamples()) {
        const Vec2 world = pointer::toWorld(sample);
        if (!graphic.covers(world) || (state.clip && !state.clip->contains(world))) return false;
    }
    return true;
}

/// Buttons that listen, lists that take drags, and whatever else hears a press of its own and is running.
bool hearsTaps(const Object& object) {
    for (const Ref<Component>& component : object.components()) {
        if (!component->running()) continue;
        if (const auto* control = dynamic_cast<const Control*>(&*component)) {
            if (control->listening()) return true;
        } else if (const auto* dragged = dynamic_cast<const DragHandler*>(&*component)) {
            if (dragged->takesDrags()) return true;
        } else if (dynamic_cast<const PointerHandler*>(&*component)) {
            return true;
        }
    }
    return false;
}

void collectSpotlights(const Object& object, List<Rect>& gaps) {
    if (const Ref<Spotlight> spotlight = object.get<Spotlight>(); spotlight && spotlight->running())
        gaps.add(transformed(object.worldMatrix(), object.rect()));
    for (const Ref<Object>& child : object.children())
        if (child->activeInTree()) collectSpotlights(*child, gaps);
}

void collectTakers(Object& object, const List<Rect>& gaps, List<Taker>& takers) {
    const Ref<Collider> collider = object.get<Collider>();
    const bool hasCollider = collider && collider->running(), hears = hearsTaps(object);
    if (hasCollider || hears) {
        const Vec2 point = targets::screenPosition(object);
        if (Rect{{0, 0}, screen::size()}.contains(point)) {
            const pointer::Reach reach = pointer::reachAt(point);
            const bool inGap =
                gaps.indexIf([&](const Rect& gap) { return gap.contains(pointer::toWorld(point)); }) >= 0;
            if (hears && (reach.tapped == &object || reach.dragged == &object))
                takers.add({object, reach.graphic});
            else if (hasCollider && reach.collider == &object)
                takers.add({object, reach.graphic, true, inGap});
        }
    }
    for (const Ref<Object>& child : object.children())
        if (child->activeInTree()) collectTakers(*child, gaps, takers);
}

List<Taker> takers() {
    List<Rect> gaps;
    collectSpotlights(scenes::root(), gaps);
    List<Taker> found;
    collectTakers(scenes::root(), gaps, found);
    return found;
}

/// A collider hears a press through any image, and most ignore one under a cover; so one counts where its own image
/// is in front, or where a guide's mask leaves a gap for it.
bool isAbove(const Taker& taker, const Object& cover) {
    if (taker.object->isWithin(cover)) return false;
    if (!taker.isCollider) return taker.front && taker.front != &cover;
    if (taker.inSpotlight) return true;
    const Ref<Object>& front = taker.front;
    return front && front != &cover && (front->isWithin(*taker.object) || taker.object->isWithin(*front));
}

bool isBare(const Object& cover, const List<Taker>& found) {
    return found.indexIf([&](const Taker& taker) { return isAbove(taker, cover); }) < 0;
}

}  // namespace

List<Ref<Object>> up() {
    List<Ref<Object>> found;
    for (const Graphic* graphic : Graphic::running())
        if (coversScreen(*graphic) && !found.contains(graphic->object())) found.add(graphic->object());
    return found;
}

List<Ref<Object>> bare() {
    List<Ref<Object>> found = up();
    if (found.empty()) return found;
    const List<Taker> all = takers();
    found.removeIf([&](const Ref<Object>& cover) { return !isBare(*cover, all); });
    return found;
}

void Turns::take() {
    turns_.clear();
    for (const Graphic* graphic : Graphic::running()) turns_.add({graphic->object(), graphic->object().rotation().z});
}

bool Turns::spinnerTurns() const {
    for (const auto& [object, turn] : turns_) {
        if (!object || !object->activeInTree() || object->rotation().z == turn) continue;
        const Vec2 middle = targets::screenPosition(*object);
        if (Rect{{0, 0}, screen::size()}.contains(middle) && pointer::reachAt(middle).graphic == object) return true;
    }
    return false;
}

}  // namespace covers

std::optional<CoverWatch::Stay> CoverWatch::look(int line) {
    const List<Ref<Object>> bare = scenes::isLoading() || http::underWay() > 0 ? List<Ref<Object>>() : covers::bare();
    if (bare.empty()) {
        forget();
        return std::nullopt;
    }
    const bool waits = turns_.spinnerTurns();
    turns_.take();
    if (waits) {
        bare_.clear();
        return std::nullopt;
    }
    bare_.removeIf([&](const Stay& stay) { return !stay.cover || !bare.contains(stay.cover); });
    const double now = frame::realTime();
    for (const Ref<Object>& cover : bare)
        if (bare_.indexIf([&](const Stay& stay) { return stay.cover == cover; }) < 0)
            bare_.add({cover, cover->path(), now, line});
    for (const Stay& stay : bare_)
        if (now - stay.since > patience) return stay;
    return std::nullopt;
}

bool CoverWatch::isBare(const Stay& stay) {
    return stay.cover && covers::bare().contains(stay.cover);
}
