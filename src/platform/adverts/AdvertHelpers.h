#pragma once

#include <string_view>

#include "engine/base/Log.h"

// Two ways to show adverts without the host. The game links no advert library and uses neither.

/// The engine's own advert service.
namespace EngineAdsHelper {

constexpr bool isShowing = false, isSupported = false, isInitialized = false;
constexpr std::string_view placementDaoju = "video", placementJinbi = "rewardedVideo", placementXubu = "video1",
                           placementDovvik = "video3", placementJiuba = "video2",
                           placementZhanqiandaoju = "zhanqiandaoju", placementShuanbei = "shuangbeijinbi",
                           placementTili = "tili", placementchongwanprop = "chongwandaoju",
                           placementchengjiu = "chengjiujiangli";

inline bool IsReady(std::string_view /*zoneID*/ = "") {
    return false;
}

inline void ShowAd(std::string_view zoneID = "") {
    logs::warn("the advert \"{}\" is not shown: the service is not supported on this platform", zoneID);
}

}  // namespace EngineAdsHelper

/// The pay channels' advert service. Without its library every load fails, and a video falls back on the engine's.
namespace CsjAdsHelper {

inline void GetRewardAd(std::string_view /*userid*/) {
    logs::warn("OnRewardError: there is no advert library");
}

inline void ShowRewardAd(std::string_view userid) {
    GetRewardAd(userid);
    EngineAdsHelper::ShowAd(EngineAdsHelper::placementDaoju);
}

inline void ShowNativeAd(std::string_view /*userid*/, int /*width*/, int /*height*/) {
    logs::warn("OnNativeError: there is no advert library");
}

}  // namespace CsjAdsHelper
