#include "engine/ui/Toggle.h"

#include "engine/scene/Fields.h"

void Toggle::setOn(bool on) {
    if (std::exchange(isOn, on) != on) onChange.invoke(on);
}

void Toggle::onPointerClick(const PointerEvent&) {
    if (!listening()) return;
    setOn(!isOn);
    playClick();
}

void Toggle::onLateUpdate() {
    if (whenOn) whenOn->setActive(isOn);
    if (whenOff) whenOff->setActive(!isOn);
}

COMPONENT(Toggle) {
    FIELD(interactable);
    FIELD(pressScale);
    FIELD(silent);
    FIELD(isOn);
    OPTIONAL_FIELD(whenOn);
    OPTIONAL_FIELD(whenOff);
    FIELD(onChange);
}
