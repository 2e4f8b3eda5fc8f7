/*
 * Fits the launch canvas once, on creation: measure runs first, and its verdict picks the axis
 * that the canvas matches.
 */
#include "platform/launch/HomeScreenCorrection.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

COMPONENT(HomeScreenCorrection) {
    NarrowScreenFit::describe(type, self);
    FIELD(movedUp);
    FIELD(movedDown);
    FIELD(ChSizeObj);
}

void HomeScreenCorrection::onCreate() {
    const bool tall = measure();
    object().require<Canvas>()->match = tall ? 0 : 1;

    // In design pixels a screen exceeds the standard along one axis at most.
    const Vec2 growth = Vec2(device_width, device_height) / standardSize();
    // Half of the extra height goes to each end: 1600 against a standard 1334 moves the rows by
    // 133, and a screen of standard height moves nothing.
    const Vec3 shift(0, (device_height - standard_height) / 2, 0);
    for (const Ref<Object>& item : movedUp) item->setLocalPosition(item->localPosition() + shift);
    for (const Ref<Object>& item : movedDown) item->setLocalPosition(item->localPosition() - shift);
    for (const Ref<Object>& item : ChSizeObj) item->setSize(item->size() * growth);
}
