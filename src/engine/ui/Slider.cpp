/*
 * Turns a pointer position along the track into a value, and in the late update turns the value
 * back into the handle's anchors and the fill. A press is handled like a step of a drag, so the
 * handle jumps to it.
 */
#include "engine/ui/Slider.h"

#include "engine/input/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

void Slider::setValue(float newValue) {
    newValue = clamp01(newValue);
    // The value is stored before the call, so a listener that reads it sees the new one.
    if (std::exchange(value, newValue) != newValue) onChange.invoke(newValue);
}

void Slider::onPointerDown(const PointerEvent& event) {
    Control::onPointerDown(event);
    onDrag(event);
}

void Slider::onDrag(const PointerEvent& event) {
    if (!listening()) return;
    const Object& track = handle ? *handle->parent() : object();
    const std::optional<Vec2> point = pointOn(track, pointer::toWorld(event.position));
    // As an index, false is x and true is y.
    const int axis = vertical;
    const float length = track.rect().size()[axis], span = handleSpan();
    // Puts the handle's middle under the pointer: with a span of 0.2, a point at 0.6 of the track
    // gives (0.6 - 0.1) / 0.8 = 0.625. A handle as long as its track has no way to go and is left
    // alone.
    if (point && length > 0 && span < 1) setValue(((*point - track.rect().min)[axis] / length - span / 2) / (1 - span));
}

void Slider::onLateUpdate() {
    if (fill) fill->fillAmount = value;
    if (!handle) return;
    const int axis = vertical;
    Vec2 min = handle->anchorMin(), max = handle->anchorMax();
    // The handle's start travels over what its span leaves free: at value 1 and span 0.2 the
    // anchors are 0.8 and 1.
    min[axis] = clamp01(value) * (1 - handleSpan());
    max[axis] = min[axis] + handleSpan();
    if (min != handle->anchorMin() || max != handle->anchorMax()) handle->setAnchors(min, max);
}

COMPONENT(Slider) {
    FIELD(interactable);
    FIELD(value);
    FIELD(vertical);
    OPTIONAL_FIELD(handle);
    OPTIONAL_FIELD(fill);
    FIELD(onChange);
    RUN_ORDER(10);  // After the scroll view that writes the value.
}

COMPONENT(Scrollbar) {
    BASE(Slider);
    FIELD(handleSize);
    RUN_ORDER(10);
}
