#pragma once

#include "engine/scene/Component.h"

/// Asks the host to dim the game's window; the device's own setting stays.
class ScreenBrightnessCtrl : public Component {
public:
    static inline Ref<ScreenBrightnessCtrl> _screen;

    void onCreate() override { _screen = this; }
    void SetSystemBrightness(float Brightness);
};
