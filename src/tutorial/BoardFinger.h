#pragma once

#include "engine/scene/Component.h"

/// Shows a swap on the board until it is destroyed: it tilts, slides past the second piece and starts over.
class finger : public Component {
public:
    static constexpr int vertical = 1, horizontal = 2;

    /// The squares from which and toward which it slides.
    Vec2 pos1{0}, pos2{0};
    int type = horizontal;
    /// It must go back to its start.
    bool is_new = true;
    /// Seconds left to wait.
    float time = 0;

    /// It always slides to the right, or down.
    void showSwap(Vec2 one, Vec2 other);

    void onUpdate() override;
};
