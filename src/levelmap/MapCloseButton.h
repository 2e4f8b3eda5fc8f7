#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Event.h"

/// The level pop-up's close button. It is deaf while a guide has switched off its button or its collider.
class MapCloseButton : public Component, public PointerHandler {
public:
    Event<> onClose;

    void click() { onClose.invoke(); }
    /// Counts if the pointer is still near where it went down.
    void onPointerUp(const PointerEvent& event) override;
};
