/*
 * Answers each advert request with a warning in the log and shows nothing, while `IsReady` says
 * false without a word.
 */
#include "platform/adverts/AdvertHelpers.h"

#include "engine/base/Log.h"

bool EngineAdsHelper::IsReady(std::string_view /*zoneID*/) {
    return false;
}

void EngineAdsHelper::ShowAd(std::string_view zoneID) {
    logs::warn("the advert \"{}\" is not shown: the service is not supported on this platform", zoneID);
}

void CsjAdsHelper::GetRewardAd(std::string_view /*userid*/) {
    logs::warn("OnRewardError: there is no advert library");
}

void CsjAdsHelper::ShowRewardAd(std::string_view userid) {
    // The load only logs its failure and reports nothing back, so the engine's video is tried
    // straight after it, whatever happened.
    GetRewardAd(userid);
    EngineAdsHelper::ShowAd(EngineAdsHelper::placementDaoju);
}

void CsjAdsHelper::GetNativeAd(std::string_view /*userid*/, int /*width*/, int /*height*/) {
    logs::warn("OnNativeError: there is no advert library");
}

void CsjAdsHelper::ShowNativeAd(std::string_view userid, int width, int height) {
    GetNativeAd(userid, width, height);
}
