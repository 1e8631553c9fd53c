#pragma once

#include <string>

#include "platform/ads/local_ads_options.h"

namespace platform {

// The ad-mediation settings of one installation: the "ads" part of services.json
// (platform/config/services_config.h). The key and unit ids are secrets of the
// publisher: they are never logged or recorded.
struct AdsConfig {
    std::string appKey;
    std::string rewardedVideoUnit;
    std::string interstitialUnit;
    std::string bannerUnit;
    LocalAdsOptions local;  // how the local ad service simulates the network
};

// The older file of the ad settings alone, taken over into services.json once.
inline constexpr const char* kAdsConfigFile = "ads.json";
inline constexpr const char* kAdsEventLogFile = "ads.jsonl";

}  // namespace platform
