#pragma once

#include "engine/scene/Component.h"

/// Moves the HUD, which is laid out for 1080 × 1920, to the edges of the real screen, once.
class HudFitting : public Component {
public:
    /// What keeps to the top edge, and to the bottom (dibu).
    List<Ref<Object>> title, dibu;
    /// The corners: the level button, the bottom bar, and the activity and gift-bag columns.
    Ref<Object> mapScreen, bottomIcon, HuoDongIcon, LibaoIcon;
    /// Backdrops that stretch: rectangles, and sprites by their scale.
    List<Ref<Object>> ChSizeObj, ChSizeSpriteRenderer;

    void onCreate() override;

private:
    void ScreenChangePos();
    void ChangeSizeByScreen();
};
