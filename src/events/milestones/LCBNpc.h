#pragma once

#include "engine/scene/Component.h"

class Figure;

/// The milestone girl of the home panel: a little dance, then a few steps, 1.5 s each.
class LCBNpc : public Component {
public:
    static constexpr float turnSeconds = 1.5f;

    float time = 0;
    bool iswalk = false, isteshu1 = false;

    void onStart() override;
    void onUpdate() override;

private:
    Ref<Figure> skeletonAnimation;
};
