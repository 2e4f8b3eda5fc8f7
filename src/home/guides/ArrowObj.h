#pragma once

#include "engine/scene/Component.h"

/// Makes a pointer bob along a vertical line.
class ArrowObj : public Component {
public:
    /// The values of `Type`: which side of the base point it bobs on.
    enum Side { above = 1, below = 2 };

    bool is_begin = false;
    /// The base point, in the parent's units.
    Vec2 pos{0};
    int Type = -1;
    /// Seconds for one leg.
    float fTime = 0.5f;
    /// Juli: the distance.
    int juli = 100;

    /// Calling it again moves the base point without restarting the leg.
    void AniBegin(Vec2 p, int type);
    void onUpdate() override;

private:
    float time = 0.5f;
    /// The leg leads away from the base point.
    bool is_first = false;
};
