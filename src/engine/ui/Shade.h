#pragma once

#include "engine/ui/Image.h"

/// A plain colour over the rectangle, except where a running `Spotlight` is. It takes taps there all the same.
class Shade : public Image {
public:
    void draw(Painter& painter) override;
};

/// Cuts its object's rectangle, kept upright, out of every shade, from anywhere in the scene.
class Spotlight : public Component {
public:
    /// Drawn over the gap in the shade's colour, to shape it: solid at its rim and clear inside.
    Sprite rim;

    void onEnable() override;
    void onDisable() override;
};
