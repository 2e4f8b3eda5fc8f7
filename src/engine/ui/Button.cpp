/*
 * Passes a click on as `onClick` and then the shared click sound, unless the button is deaf.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Fields.h"

void Button::onPointerClick(const PointerEvent&) {
    if (!listening()) return;
    onClick.invoke();
    playClick();
}

COMPONENT(Button) {
    FIELD(interactable);
    FIELD(pressScale);
    FIELD(silent);
    FIELD(onClick);
}
