#include "core/settings/ScreenBrightnessCtrl.h"

#include "engine/base/Pending.h"
#include "engine/scene/Fields.h"

void ScreenBrightnessCtrl::SetSystemBrightness([[maybe_unused]] float Brightness) {
    PENDING("Host.setWindowBrightness");  // Brightness, unchanged
}

COMPONENT(ScreenBrightnessCtrl) {
    HANDLER(SetSystemBrightness);
}
