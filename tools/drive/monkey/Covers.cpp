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

/// In the world: the middle and the corners, inset by a pixel so that a cover that ends exactly at the edge counts.
List<Vec2> screenSamples() {
    const Vec2 size = screen::size();
    List<Vec2> samples;
    for (const Vec2& point : {size / 2.f, Vec2(1), Vec2(size.x - 1, 1), Vec2(1, size.y - 1), size - Vec2(1)})
        samples.add(pointer::toWorld(point));
    return samples;
}

bool coversScreen(const Graphic& graphic, const List<Vec2>& samples) {
    if (!graphic.blocksTaps) return false;
    for (const Vec2& sample : samples)
        if (!graphic.covers(sample)) return false;
    if (groupsLetTapsPass(graphic.object())) return false;
    const DrawState state = drawStateOf(graphic.object());
    return !state.clip || samples.indexIf([&](Vec2 sample) { return !state.clip->contains(sample); }) < 0;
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

std::optional<Taker> takerAt(Object& object, const List<Rect>& gaps) {
    const Ref<Collider> collider = object.get<Collider>();
    const bool hasCollider = collider && collider->running(), hears = hearsTaps(object);
    if (!hasCollider && !hears) return std::nullopt;
    const Vec2 point = targets::screenPosition(object);
    if (!Rect{{0, 0}, screen::size()}.contains(point)) return std::nullopt;
    const pointer::Reach reach = pointer::reachAt(point);
    if (hears && (reach.tapped == &object || reach.dragged == &object)) return Taker{object, reach.graphic};
    if (!hasCollider || reach.collider != &object) return std::nullopt;
    const bool inGap = gaps.indexIf([&](const Rect& gap) { return gap.contains(pointer::toWorld(point)); }) >= 0;
    return Taker{object, reach.graphic, true, inGap};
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

/// Takes out of `bare` each cover that something at or below `object` takes a tap above. Later children are drawn in
/// front, so they are asked first, and the walk ends once no cover is left.
void takeOutAnswered(Object& object, const List<Rect>& gaps, List<Ref<Object>>& bare) {
    if (const std::optional<Taker> taker = takerAt(object, gaps))
        bare.removeIf([&](const Ref<Object>& cover) { return isAbove(*taker, *cover); });
    const List<Ref<Object>>& children = object.children();
    for (int i = children.size() - 1; i >= 0 && !bare.empty(); --i)
        if (children[i]->activeInTree()) takeOutAnswered(*children[i], gaps, bare);
}

}  // namespace

bool takesEveryTap(const Object& object) {
    const Ref<Graphic> graphic = object.get<Graphic>();
    return graphic && graphic->enabled() && object.activeInTree() && coversScreen(*graphic, screenSamples());
}

bool takesEveryTapOnItsParent(const Object& object) {
    const Ref<Graphic> graphic = object.get<Graphic>();
    const Ref<Object> parent = object.parent();
    if (!graphic || !graphic->enabled() || !object.activeInTree() || !parent) return false;
    // Its middle and its corners, a tenth of its size in: a layer that is also its button gives a little under the
    // finger, as every pressed button does.
    const Rect box = transformed(parent->worldMatrix(), parent->rect());
    const Vec2 inset = box.size() / 10.f;
    const Rect inner{box.min + inset, box.max - inset};
    const List<Vec2> samples = {inner.center(), inner.min, inner.max, Vec2(inner.min.x, inner.max.y),
                                Vec2(inner.max.x, inner.min.y)};
    return coversScreen(*graphic, samples);
}

List<Ref<Object>> up() {
    const List<Vec2> samples = screenSamples();
    List<Ref<Object>> found;
    for (const Graphic* graphic : Graphic::running())
        if (coversScreen(*graphic, samples) && !found.contains(graphic->object())) found.add(graphic->object());
    return found;
}

List<Ref<Object>> bare() {
    List<Ref<Object>> found = up();
    if (found.empty()) return found;
    List<Rect> gaps;
    collectSpotlights(scenes::root(), gaps);
    takeOutAnswered(scenes::root(), gaps, found);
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
