#pragma once

#include "engine/scene/Object.h"

/// The advert that the host draws inside the reward pop-up. `tra` is its frame, the template "platform/NativeAd".
namespace NativeAd {

/// It is on screen.
inline bool Is_NativeAd = false;

/// Has the host preload it, and the rewarded adverts too.
void LoadNativeAdAndRewardAd(const Object& tra);
void ShowNativeAd(const Object& tra);
/// Harmless when none shows.
void NativeAdClose();

}  // namespace NativeAd
