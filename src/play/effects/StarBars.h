#pragma once

#include "engine/scene/Component.h"

/// Three stars that fill one after the other. Each child is a bar, with the images "Back", "Fill" and "Star".
class StarBars : public Component {
public:
    /// Increments waiting to be shown, one a frame.
    int EnergyStack = 0;

    void EnergyStar() { ++EnergyStack; }
    /// The last one, once all are full.
    Ref<Object> fillingBar() const;

    void onUpdate() override;

private:
    int fullBars_ = 0;
    int increments_ = 0;
};
