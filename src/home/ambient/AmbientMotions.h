#pragma once

#include "engine/scene/Component.h"

/// Drifts in random diagonal steps inside a box. Its object needs a `ClipPlayer`.
class FogMoveCtrl : public Component {
public:
    float min_x = 0, max_x = 0, min_y = 0, max_y = 0;
    /// One step, and the seconds it takes.
    float move_x = 0, move_y = 0, time = 1;

    void onStart() override { Wait_time = time; }
    void onUpdate() override;

private:
    float Wait_time = 0;
};

/// Deng: a lamp, which swings.
class DengAnim : public Component {
public:
    void onStart() override;
    void onUpdate() override;

private:
    bool right = false;
    /// The first swing starts in the middle, so it is half as long as the others.
    float time = 1;
};
