/*
 * Tells the host where to draw its advert by measuring marker objects in the frame on screen.
 * Loading and showing measure separately, so each uses the frame's position at that moment. One
 * flag pairs each showing with a single close.
 */
#include "platform/adverts/NativeAd.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/render/Camera.h"
#include "platform/DataBaseLoad.h"
#include "platform/host/VelloqSDkCtrl.h"

namespace NativeAd {
namespace {

struct Area {
    /// Of its centre below the frame's.
    float offset;
    float width, height;
};

Area measure(const Object& frame) {
    const auto onScreen = [&](std::string_view marker) {
        return Camera::main()->worldToScreen(Vec2(frame.at(marker)->position()));
    };
    const Vec2 centre = onScreen("."), middle = onScreen("Size/middle"), corner = onScreen("Image/1");
    // Screen heights grow upwards, so a centre at 960 and a middle at 700 give an offset of 260.
    // Marker 1 is the shared corner: 2 gives the width and 3 the height, both cut to whole
    // numbers.
    const Area area{centre.y - middle.y, std::trunc(std::abs(corner.x - onScreen("Image/2").x)),
                    std::trunc(std::abs(corner.y - onScreen("Image/3").y))};
    logs::info("屏幕中点({}, {}) 广告中点({}, {}) Y轴偏移量{}", centre.x, centre.y, middle.x, middle.y, area.offset);
    return area;
}

}  // namespace

void LoadNativeAdAndRewardAd(const Object& tra) {
    const Area area = measure(tra);
    VelloqSDkCtrl::LoadAD(0, area.offset, area.width, area.height, VelloqSDkCtrl::CSJ_Xubu, DataBaseLoad::iClientId);
}

void ShowNativeAd(const Object& tra) {
    // The flag is set in the same step as it is tested, so a repeated call asks the host for
    // nothing.
    if (std::exchange(Is_NativeAd, true)) return;
    const Area area = measure(tra);
    VelloqSDkCtrl::showNativeAd(0, area.offset, area.width, area.height);
    logs::info("原生广告宽：{}/高：{}", area.width, area.height);
}

void NativeAdClose() {
    if (std::exchange(Is_NativeAd, false)) VelloqSDkCtrl::nativeAdClose();
}

}  // namespace NativeAd

namespace {

const statics::Reset resetNativeAd(statics::Order::Features, statics::restore(NativeAd::Is_NativeAd));

}  // namespace
