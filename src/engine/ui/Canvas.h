#pragma once

#include "engine/render/Drawable.h"

/// The top of an interface. It keeps its object over the camera's view, with a rectangle in design pixels, so the
/// interface and the board share one world. A canvas inside another only sets the order.
class Canvas : public DrawScope {
public:
    /// Replaces the order of whatever is around it. Higher is in front; the board is at 0.
    int sortingOrder = 0;
    /// 0 makes it 1080 wide and 1 makes it 1920 high. Negative takes whichever of the two shows all of 1080×1920.
    float match = -1;

    /// Follows the camera and `match` now instead of at the end of the frame.
    void fit();

    void apply(DrawState& state) const override { state.order = sortingOrder; }
    void onEnable() override;
    void onLateUpdate() override;

private:
    void fitTo(const Rect& view);

    bool nested_ = false;
    Rect fittedView_;
    float fittedMatch_ = 0;
};

/// Fades a subtree, and can let taps through it.
class CanvasGroup : public DrawScope {
public:
    float alpha = 1;
    bool blocksTaps = true;

    void apply(DrawState& state) const override { state.alpha *= clamp01(alpha); }
};
