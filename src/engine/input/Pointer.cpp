#include "engine/input/Pointer.h"

#include <algorithm>

#include "engine/base/Statics.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Frame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace {

constexpr float dragThreshold = 18;

List<Modal*> modals;

/// Set while the objects that a press reached answer its end.
bool answeringTap = false;

template <class Handler, class... Arguments>
void send(Ref<Object> target, void (Handler::*callback)(const Arguments&...), const Arguments&... arguments) {
    if (!target) return;
    for (Ref<Component> component : List(target->components())) {
        auto* handler = component ? dynamic_cast<Handler*>(&*component) : nullptr;
        if (handler) logs::guarded(component->type().name, [&] { (handler->*callback)(arguments...); });
    }
}

template <class Handler, class Test>
Ref<Object> nearestWith(Ref<Object> object, Test accepts) {
    for (; object; object = object->parent())
        for (const Ref<Component>& component : object->components())
            if (auto* handler = dynamic_cast<Handler*>(&*component); handler && accepts(*handler)) return object;
    return {};
}

bool groupsLetTapsPass(Object& object) {
    for (Ref<Object> above = object; above; above = above->parent())
        if (const auto group = above->get<CanvasGroup>(); group && group->enabled() && !group->blocksTaps) return true;
    return false;
}

/// A graphic under the point, with what orders it among the others as drawing does.
struct Candidate {
    Graphic* graphic;
    int order;
    long depth;
    /// Where it comes in a walk of the tree: the child indices down from the root, then that of the component,
    /// counted below zero so that an object's own graphics come before its children's.
    std::vector<int> place;

    bool isBehind(const Candidate& other) const {
        if (order != other.order) return order < other.order;
        if (depth != other.depth) return depth > other.depth;
        return place < other.place;
    }
};

std::vector<int> placeInTree(const Graphic& graphic) {
    const Object& object = graphic.object();
    std::vector<int> place{-1 - object.components().indexIf([&](const Ref<Component>& c) { return &*c == &graphic; })};
    for (const Object* above = &object; above;) {
        place.push_back(above->siblingIndex());
        const Ref<Object> parent = above->parent();
        above = parent ? &*parent : nullptr;
    }
    std::reverse(place.begin(), place.end());
    return place;
}

/// The front-most graphic that takes taps at the point, found among the few under it rather than in the whole order.
Ref<Object> graphicAt(Vec2 world) {
    std::vector<Candidate> under;
    for (Graphic* graphic : Graphic::running()) {
        if (!graphic->blocksTaps || !graphic->covers(world)) continue;
        const DrawState state = drawStateOf(graphic->object());
        if (state.clip && !state.clip->contains(world)) continue;
        under.push_back(
            {graphic, state.order + graphic->sortingOrder, drawDepthOf(graphic->object()), placeInTree(*graphic)});
    }
    std::sort(under.begin(), under.end(), [](const Candidate& a, const Candidate& b) { return a.isBehind(b); });
    for (auto candidate = under.rbegin(); candidate != under.rend(); ++candidate) {
        Object& object = candidate->graphic->object();
        if (groupsLetTapsPass(object)) continue;
        if (modals.empty() || object.isWithin(modals.last()->object())) return object;
    }
    return {};
}

/// One press, from down to up, along both paths: colliders and the interface.
class Press {
public:
    /// Both targets are chosen first, so that a panel opened by a collider does not get the same press.
    explicit Press(Vec2 position) : event_{position, position}, targets_(pointer::reachAt(position)) {}

    void begin() {
        send(targets_.collider, &ColliderHandler::onPress);
        send(targets_.tapped, &PointerHandler::onPointerDown, event_);
    }

    void hold(const input::PointerState& state) {
        event_.delta = state.position - event_.position;
        event_.position = state.position;
        if (state.fingers > 1) cancelTap();
        if (event_.delta == Vec2(0)) return;
        noticeExits();
        if (!dragging_ && glm::distance(event_.position, event_.pressPosition) >= dragThreshold) beginDrag();
        if (dragging_) send(targets_.dragged, &DragHandler::onDrag, event_);
    }

    void end() {
        const bool clicks = targets_.tapped && pointer::reachAt(event_.position).tapped == targets_.tapped;
        // Each handler is guarded, so the flag always comes down again.
        answeringTap = true;
        send(targets_.collider, &ColliderHandler::onRelease);
        if (!leftCollider_) send(targets_.collider, &ColliderHandler::onExit);
        send(targets_.tapped, &PointerHandler::onPointerUp, event_);
        if (clicks) send(targets_.tapped, &PointerHandler::onPointerClick, event_);
        leaveTapped();
        if (dragging_) send(targets_.dragged, &DragHandler::onDragEnd, event_);
        answeringTap = false;
    }

private:
    void noticeExits() {
        const bool onCollider = targets_.collider && !leftCollider_, onTapped = targets_.tapped && !leftTapped_;
        if (!onCollider && !onTapped) return;
        const pointer::Reach now = pointer::reachAt(event_.position);
        if (onCollider && now.collider != targets_.collider) {
            leftCollider_ = true;
            send(targets_.collider, &ColliderHandler::onExit);
        }
        if (now.tapped != targets_.tapped) leaveTapped();
    }

    void beginDrag() {
        if (!targets_.dragged) return;
        dragging_ = true;
        if (targets_.tapped != targets_.dragged) cancelTap();
        send(targets_.dragged, &DragHandler::onDragBegin, event_);
    }

    void leaveTapped() {
        if (!std::exchange(leftTapped_, true)) send(targets_.tapped, &PointerHandler::onPointerExit, event_);
    }

    void cancelTap() {
        send(targets_.tapped, &PointerHandler::onPointerUp, event_);
        leaveTapped();
        targets_.tapped = nullptr;
    }

    PointerEvent event_;
    pointer::Reach targets_;
    bool dragging_ = false, leftCollider_ = false, leftTapped_ = false;
};

/// The list under the wheel scrolls; with none, and no modal layer up, the wheel zooms as before.
void turnWheel(const input::WheelTurn& turn) {
    const auto uses = [&](DragHandler& handler) { return handler.takesDrags() && handler.onWheel(turn.notches); };
    if (nearestWith<DragHandler>(pointer::reachAt(turn.position).graphic, uses) || !modals.empty()) return;
    input::zoomWithWheel(turn);
}

/// The press under way, if any.
std::optional<Press>& pressUnderWay() {
    static auto& press = *new std::optional<Press>;  // Never destroyed: its handles must not outlive the scene's.
    return press;
}

// A press that a game left held ends with that game, unseen by the next.
const statics::Reset forgetPress(statics::Order::Scenes, [] { pressUnderWay().reset(); });

void deliverInput() {
    std::optional<Press>& press = pressUnderWay();
    const input::PointerState& state = input::rawPointer();
    // Whoever saw a press begin also sees it end.
    if (!state.held) input::setBlocked(!modals.empty());
    input::advance();
    if (const auto turn = input::wheelTurn()) turnWheel(*turn);
    if (state.pressed) {
        press.emplace(state.position).begin();
    } else if (press && state.held) {
        press->hold(state);
    } else if (press) {
        press->end();
        press.reset();
    }
}

const bool hooked = frame::addHook(frame::Phase::Input, deliverInput);

Rect worldAreaOf(const Object& target) {
    if (target.rect().size() != Vec2(0)) return transformed(target.worldMatrix(), target.rect());
    if (const auto collider = target.getInChildren<Collider>()) return collider->bounds();
    if (const auto drawable = target.getInChildren<Drawable>()) return drawable->bounds();
    return {Vec2(target.position()), Vec2(target.position())};
}

bool reaches(const pointer::Reach& reach, const Object& target) {
    if (reach.collider && reach.collider->isWithin(target)) return true;
    return reach.graphic && (reach.graphic->isWithin(target) || (reach.tapped && target.isWithin(*reach.tapped)));
}

}  // namespace

void Modal::onEnable() {
    modals.add(this);
}

void Modal::onDisable() {
    modals.remove(this);
}

COMPONENT(Modal) {}

Vec2 pointer::toWorld(Vec2 screenPoint) {
    const Rect view = Camera::mainView();
    return view.min + screenPoint / screen::size() * view.size();
}

Vec2 pointer::toScreen(Vec2 worldPoint) {
    const Rect view = Camera::mainView();
    return (worldPoint - view.min) / view.size() * screen::size();
}

bool pointer::isAnsweringTap() {
    return answeringTap;
}

bool pointer::isOverUi() {
    return !modals.empty() || graphicAt(toWorld(input::pointerPosition()));
}

pointer::Reach pointer::reachAt(Vec2 screenPoint) {
    const Vec2 world = toWorld(screenPoint);
    Reach reach{graphicAt(world)};
    reach.tapped = nearestWith<PointerHandler>(reach.graphic, [](PointerHandler&) { return true; });
    reach.dragged = nearestWith<DragHandler>(reach.graphic, [](DragHandler& handler) { return handler.takesDrags(); });
    if (const Ref<Collider> collider = Collider::atPoint(world); collider && modals.empty())
        reach.collider = collider->object();
    return reach;
}

std::optional<Vec2> pointer::tapPointOf(const Object& target) {
    if (!target.activeInTree()) return std::nullopt;
    const Rect world = worldAreaOf(target);
    const Rect area{glm::max(toScreen(world.min), Vec2(0)), glm::min(toScreen(world.max), screen::size())};
    if (area.size().x < 0 || area.size().y < 0) return std::nullopt;
    constexpr float fractions[] = {0.5f, 0.25f, 0.75f, 0.04f, 0.96f};
    for (float y : fractions)
        for (float x : fractions)
            if (const Vec2 point = area.min + area.size() * Vec2(x, y); reaches(reachAt(point), target)) return point;
    return std::nullopt;
}
