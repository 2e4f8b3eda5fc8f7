#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Event.h"
#include "engine/scene/FieldText.h"

class Scrollbar;

/// What happens at the ends of the content.
enum class ScrollEdges { Elastic, Clamped, Free };
ENUM_NAMES(ScrollEdges, "elastic", "clamped", "free")

/// Drags `content` about inside its parent's rectangle, in real time. Drags arrive through the images on and below
/// this object; a `ClipRect` on the parent masks the content. Content smaller than the view rests at its pivot's side.
/// A subclass takes over the fields with `BASE(ScrollView)`.
class ScrollView : public Component, public DragHandler, public PointerHandler {
public:
    Ref<Object> content;
    bool horizontal = false, vertical = true;
    ScrollEdges edges = ScrollEdges::Elastic;
    /// Seconds to spring back.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of the speed that is left after a second.
    float deceleration = 0.135f;
    /// Either may be unbound.
    Ref<Scrollbar> horizontalBar, verticalBar;
    /// With the normalised position, in each frame in which the content has moved, whoever moved it.
    Event<Vec2> onScroll;
    Vec2 velocity;

    /// (0, 0) shows the bottom left of the content and (1, 1) its top right.
    Vec2 normalizedPosition() const;
    /// Only along the axes that scroll.
    void setNormalizedPosition(Vec2 position);
    virtual void stopMovement() { velocity = {}; }
    bool dragging() const { return dragging_; }

    bool takesDrags() const override { return running(); }
    void onDragBegin(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent&) override { dragging_ = false; }
    /// Scrolls by a row's height a notch, up or back along a list that runs sideways; never past the ends.
    bool onWheel(float notches) override;
    void onPointerDown(const PointerEvent&) override { velocity = {}; }
    void onLateUpdate() override { advance(); }
    void onDisable() override;

protected:
    /// One frame of coasting, springing back and keeping the bars in step.
    void advance();
    /// Every move by a drag, by coasting or by the spring goes through here. It is the anchored position.
    virtual void setContentPosition(Vec2 position);

private:
    /// The anchored positions at which the content fills the view.
    Rect range() const;
    Vec2 onAxes(Vec2 wanted) const;
    Vec2 pointInView(const PointerEvent& event) const;
    void moveToFraction(int axis, float fraction);
    void followBars();
    void coast();
    void updateBars();

    bool dragging_ = false;
    Vec2 grabOffset_, lastPosition_;
    Vec2 lastBarValues_{-1};
};
