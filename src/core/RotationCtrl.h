#pragma once

#include "engine/scene/Component.h"

/// Turns its object two degrees a frame while time runs.
class RotationCtrl : public Component {
public:
    void onUpdate() override;
};
