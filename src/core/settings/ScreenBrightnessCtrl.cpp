#include "core/settings/ScreenBrightnessCtrl.h"

#include "engine/base/Statics.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Slider.h"
#include "platform/host/Host.h"

namespace {

/// The window keeps its brightness when the scene, and so the slider, is made anew.
float windowBrightness = 1;

}  // namespace

void ScreenBrightnessCtrl::onCreate() {
    _screen = this;
    object().require<Slider>()->value = windowBrightness;
}

void ScreenBrightnessCtrl::SetSystemBrightness(float Brightness) {
    windowBrightness = Brightness;
    host::call("setWindowBrightness", {Brightness});
}

COMPONENT(ScreenBrightnessCtrl) {
    HANDLER(SetSystemBrightness);
}

namespace {

const statics::Reset resetScreenBrightnessCtrlState(statics::Order::Features, statics::restore(windowBrightness));

}  // namespace
