/*
 * Calls click() on release if button and collider are enabled and the pointer has slipped less
 * than 100 from the press on both axes.
 */
#include "levelmap/MapCloseButton.h"

#include "engine/input/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"

COMPONENT(MapCloseButton) {
    FIELD(onClose);
}

void MapCloseButton::onPointerUp(const PointerEvent& event) {
    constexpr float reach = 100;
    const Vec2 slip = glm::abs(event.position - event.pressPosition);
    const bool isOn = object().require<Button>()->enabled() && object().require<Collider>()->enabled();
    if (isOn && slip.x < reach && slip.y < reach) click();
}
