#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Control.h"

/// Clicked through any image on its object or below it.
class Button : public Control {
public:
    Button() { pressScale = usualPressScale; }

    Event<> onClick;

    void onPointerClick(const PointerEvent&) override;
};
