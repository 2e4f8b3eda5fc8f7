#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Control.h"

class Image;

/// A value from 0 to 1, set by dragging a handle across its parent's rectangle, rightwards or upwards.
class Slider : public Control, public DragHandler {
public:
    /// Writing it moves the handle but tells nobody.
    float value = 0;
    bool vertical = false;
    /// Either may be unbound.
    Ref<Object> handle;
    Ref<Image> fill;
    Event<float> onChange;

    /// Clamps, and announces a change.
    void setValue(float newValue);

    void onPointerDown(const PointerEvent& event) override;
    bool takesDrags() const override { return listening(); }
    void onDrag(const PointerEvent& event) override;
    void onLateUpdate() override;

protected:
    /// How much of the track the handle's anchors span.
    virtual float handleSpan() const { return 0; }
};

/// A slider whose handle shows how much of a scroll view is seen. The view follows `value`, however it is written.
class Scrollbar : public Slider {
public:
    float handleSize = 0.2f;

protected:
    float handleSpan() const override { return clamp01(handleSize); }
};
