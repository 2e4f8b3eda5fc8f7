/*
 * Switches between on and off by tap or by `setOn`, and shows the object that belongs to the state
 * in the late update, so a direct write to `isOn` shows as well.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Fields.h"
#include "engine/ui/ToggleGroup.h"

void Toggle::setOn(bool on) {
    if (std::exchange(isOn, on) == on) return;
    // Before `onChange`, so that listeners find the group's other toggles already off.
    if (on && group) group->turnedOn(*this);
    onChange.invoke(on);
}

void Toggle::onPointerClick(const PointerEvent&) {
    if (!listening() || (isOn && group && !group->allowSwitchOff)) return;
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
    OPTIONAL_FIELD(group);
    FIELD(onChange);
}
