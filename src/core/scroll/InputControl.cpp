/*
 * Polls the pointer once per update and raises press, release, click and drag events to the
 * subscribed handlers. A press starts as a possible click and turns into a drag once it moves too
 * far within one frame.
 */
#include "core/scroll/InputControl.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"

void MouseEvent::subscribe(Ref<Component> owner, std::function<void(Vec2)> handler) {
    subscriptions_.add({std::move(owner), std::move(handler)});
}

void MouseEvent::unsubscribe(const Component& owner) {
    subscriptions_.removeIf([&](const Subscription& subscription) { return subscription.owner == &owner; });
}

void MouseEvent::raise(Vec2 value) const {
    // Iterates over a copy, so a handler may subscribe or unsubscribe while the event is being
    // raised.
    const List<Subscription> current = subscriptions_;
    for (const Subscription& subscription : current)
        if (subscription.owner) subscription.handler(value);
}

bool InputControl::JudgeMove(Vec2 p1, Vec2 p2) {
    return std::abs(p1.x - p2.x) > JUDGE_DISTANCE || std::abs(p1.y - p2.y) > JUDGE_DISTANCE;
}

void InputControl::onUpdate() {
    const Vec2 position = input::pointerPosition(), before = std::exchange(oldMousePosition, position);
    const bool wasPressed = std::exchange(isPress, input::pointerHeld());
    if (isPress && !wasPressed) {
        isClick = true;
        EVENT_MOUSE_DOWN.raise(position);
    } else if (wasPressed && !isPress) {
        EVENT_MOUSE_UP.raise(position);
        if (std::exchange(isClick, false)) EVENT_MOUSE_CLICK.raise(position);
    } else if (isClick) {
        // Compared with the last frame, not the press point, so a slow drift stays a click. The
        // step that ends the click raises no drag itself.
        isClick = !JudgeMove(before, position);
    } else if (isPress) {
        EVENT_MOUSE_DRAG.raise(position - before);
    }
}

COMPONENT(InputControl) {}
