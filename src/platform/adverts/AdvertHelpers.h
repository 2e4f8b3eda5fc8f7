#pragma once

#include <string_view>

// Two ways to show adverts without the host. The game links no advert library and uses neither: every advert goes
// through the host (RewardedAdverts.h, MiliSdkUtil.h), so nothing calls these.

/// The engine's own advert service.
namespace EngineAdsHelper {

constexpr bool isShowing = false, isSupported = false, isInitialized = false;
constexpr std::string_view placementDaoju = "video", placementJinbi = "rewardedVideo", placementXubu = "video1",
                           placementDovvik = "video3", placementJiuba = "video2",
                           placementZhanqiandaoju = "zhanqiandaoju", placementShuanbei = "shuangbeijinbi",
                           placementTili = "tili", placementchongwanprop = "chongwandaoju",
                           placementchengjiu = "chengjiujiangli";

bool IsReady(std::string_view zoneID = "");
void ShowAd(std::string_view zoneID = "");

}  // namespace EngineAdsHelper

/// The pay channels' advert service. Without its library every load fails, and a video falls back on the engine's.
namespace CsjAdsHelper {

void GetRewardAd(std::string_view userid);
void ShowRewardAd(std::string_view userid);
void GetNativeAd(std::string_view userid, int width, int height);
void ShowNativeAd(std::string_view userid, int width, int height);

}  // namespace CsjAdsHelper
