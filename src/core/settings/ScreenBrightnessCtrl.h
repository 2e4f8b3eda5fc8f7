#pragma once

#include "engine/scene/Component.h"

/// Beside a slider: asks the host to dim the game's window. The device's own setting stays, and nothing is saved.
class ScreenBrightnessCtrl : public Component {
public:
    static inline Ref<ScreenBrightnessCtrl> _screen;

    void onCreate() override;
    /// From 0 to 1.
    void SetSystemBrightness(float Brightness);
};
