#pragma once

#include "engine/scene/Component.h"

class Text;

/// The energy counter of the home HUD.
class EnergyBar : public Component {
public:
    /// To the next point, or to the end of unlimited energy.
    Ref<Text> energy_time;
    /// The marks for a full bar and for unlimited energy.
    Ref<Object> energy_full, energy_Infinite;

    void EnergyCheck();
    void openRefill();
};
