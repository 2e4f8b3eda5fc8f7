#pragma once

#include <optional>

#include "engine/scene/Component.h"

/// Screen positions, in design pixels.
struct PointerEvent {
    Vec2 position, pressPosition;
    /// Since the previous frame.
    Vec2 delta;
};

/// Inherit it beside `Component` to hear taps on the images of this object and below it, also while disabled.
/// A tap goes to the nearest object, from the image upwards, that has any such component.
class PointerHandler {
public:
    virtual void onPointerDown(const PointerEvent&) {}
    /// The press is over, wherever the pointer is, or has turned into a drag of something else.
    virtual void onPointerUp(const PointerEvent&) {}
    /// After `onPointerUp`, if the pointer is still on this object.
    virtual void onPointerClick(const PointerEvent&) {}
    /// The pointer has left during a press, or the press is over.
    virtual void onPointerExit(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

/// The same for drags. A drag cancels the click of any other object.
class DragHandler {
public:
    /// While false, drags pass to the objects above.
    virtual bool takesDrags() const { return true; }
    virtual void onDragBegin(const PointerEvent&) {}
    /// In each frame in which the pointer moves.
    virtual void onDrag(const PointerEvent&) {}
    virtual void onDragEnd(const PointerEvent&) {}
    /// The mouse wheel turned over this object; see `input::WheelTurn`. Returns whether it used the turn: one that
    /// nothing uses zooms, as a pinch.
    virtual bool onWheel(float /*notches*/) { return false; }

protected:
    ~DragHandler() = default;
};

/// While one is running, only the images below the latest get taps. Colliders and polling get no input at all.
class Modal : public Component {
public:
    void onEnable() override;
    void onDisable() override;
};

namespace pointer {

Vec2 toWorld(Vec2 screenPoint);
Vec2 toScreen(Vec2 worldPoint);

/// True while the game answers the end of a press, and so does what the player has just asked for.
bool isAnsweringTap();

/// Whether an image that blocks taps lies under the pointer.
bool isOverUi();

/// What a press at a screen point would meet. Each is absent for none.
struct Reach {
    /// The object of the front image.
    Ref<Object> graphic;
    /// The objects at or above it that would get the tap and the drag.
    Ref<Object> tapped, dragged;
    /// The object of the nearest collider.
    Ref<Object> collider;
};
Reach reachAt(Vec2 screenPoint);

/// A point on the screen where a tap reaches the object or something in it; none if it is hidden or covered.
std::optional<Vec2> tapPointOf(const Object& target);

}  // namespace pointer
