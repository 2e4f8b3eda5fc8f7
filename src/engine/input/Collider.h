#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/RunningSet.h"

/// Inherit it beside `Component` to hear the pointer on the colliders of the same object, also while disabled.
class ColliderHandler {
public:
    virtual void onPress() {}
    /// The end of a press that began here, wherever the pointer now is.
    virtual void onRelease() {}
    /// The pointer has left the collider during a press, or the press is over.
    virtual void onExit() {}

protected:
    ~ColliderHandler() = default;
};

/// A shape in its object's local units that the pointer and point queries can hit while it is running.
class Collider : public Component {
public:
    /// The nearest collider at a world point; absent for none. Nearer is: on a canvas further in front, then smaller z,
    /// then later in the tree. Unless `layer` is empty, only objects of that layer count.
    static Ref<Collider> atPoint(Vec2 world, std::string_view layer = {});

    Vec2 center;

    bool contains(Vec2 world) const;
    /// The upright box around it, in the world.
    Rect bounds() const;

    void onEnable() override;
    void onDisable() override;

protected:
    virtual bool containsLocal(Vec2 point) const = 0;
    virtual Rect localBounds() const = 0;

private:
    int slot_ = -1;
    static RunningSet<Collider, &Collider::slot_> running_;
};

class BoxCollider : public Collider {
public:
    /// Width and height. While it is zero, the object's own rectangle is used.
    Vec2 extent;

protected:
    bool containsLocal(Vec2 point) const override { return localBounds().contains(point); }
    Rect localBounds() const override;
};

/// A box whose shorter sides are half circles.
class CapsuleCollider : public BoxCollider {
protected:
    bool containsLocal(Vec2 point) const override;
};

class CircleCollider : public Collider {
public:
    float radius = 0.5f;

protected:
    bool containsLocal(Vec2 point) const override { return glm::distance(point, center) <= radius; }
    Rect localBounds() const override { return {center - radius, center + radius}; }
};

class PolygonCollider : public Collider {
public:
    /// Round the outline, from `center`.
    List<Vec2> points;

protected:
    bool containsLocal(Vec2 point) const override;
    Rect localBounds() const override;
};

/// A world point in an object's plane; none while the object is scaled to nothing.
std::optional<Vec2> pointOn(const Object& object, Vec2 world);
