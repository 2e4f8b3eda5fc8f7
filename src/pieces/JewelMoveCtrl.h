#pragma once

#include "engine/scene/Component.h"

/// Moves a piece along its fall path.
class JewelMoveCtrl : public Component {
public:
    /// Units a second.
    static constexpr float FallSpeed = 9;
    /// The size of one cell.
    static constexpr float NoteDistance = 1;

    float lastSpeed = FallSpeed;
};
