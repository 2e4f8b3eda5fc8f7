/*
 * Turns off, through `setOn`, every other toggle below the group that names it and is on, so each
 * announces its change; turning off does not call the group again.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Toggle.h"

void ToggleGroup::turnedOn(const Toggle& member) {
    for (const Ref<Toggle>& other : object().allInChildren<Toggle>())
        if (other != &member && other->group == this && other->isOn) other->setOn(false);
}

COMPONENT(ToggleGroup) {
    FIELD(allowSwitchOff);
}
