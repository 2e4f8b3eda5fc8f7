/*
 * Removing comes before adding, so a button rebound at each opening does not pile up actions.
 */
#include "core/buttons/Rebind.h"

#include "engine/ui/Button.h"

void rebind(const Ref<Object>& button, std::function<void()> action) {
    Event<>& onClick = button->require<Button>()->onClick;
    onClick.removeAllListeners();
    if (action) onClick.addListener(std::move(action));
}
