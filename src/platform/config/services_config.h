#pragma once

#include <filesystem>
#include <string>

#include "platform/adquality/local_ad_quality_service.h"
#include "platform/ads/ads_config.h"
#include "platform/analytics/local_analytics_service.h"
#include "platform/appopen/local_app_open_options.h"

namespace eng {
class Log;
}

namespace platform {

// The attribution service's deployment settings (secrets: never logged or recorded).
struct AttributionConfig {
    std::string devKey = "local-attribution-dev-key";
    std::string appId = "local-attribution-app-id";
};

// Every outside service's settings of one installation, from "services.json" in the
// data folder: the keys and ad-unit ids (secrets of the publisher, with harmless
// local defaults) and how each local service simulates its network (fill rates,
// failure chances, the analytics status, waits). The file, with its defaults:
//
//   {"ads": {"appKey": "local-ads-app-key",
//            "adUnits": {"rewardedVideo": "local-rewarded-video", "interstitial": "local-interstitial",
//                        "banner": "local-banner"},
//            "fill": {"banner": 1, "interstitial": 1, "rewardedVideo": 1},
//            "revenue": {"banner": 0.0004, "interstitial": 0.004, "rewardedVideo": 0.012},
//            "country": "US", "initSeconds": 0.1, "loadSeconds": 0.5, "rewardedSeconds": 3,
//            "interstitialSeconds": 2, "closeEarlySeconds": 1},
//    "appOpen": {"adUnits": {"tier1": "local-app-open-tier-1", "tier2": ..., "tier3": ...},
//                "fill": {"tier1": 1, "tier2": 1, "tier3": 1}, "presentFailRate": 0,
//                "paidMicros": 1500, "initSeconds": 0.2, "loadSeconds": 0.5, "showSeconds": 5},
//    "analytics": {"status": "available", "checkSeconds": 0.3},
//    "attribution": {"devKey": "local-attribution-dev-key", "appId": "local-attribution-app-id"},
//    "adQuality": {"initSucceeds": true, "initSeconds": 0.2},
//    "records": true}
//
// Rates are chances in [0, 1]; waits are seconds in [0.01, 3600] (never 0, so a
// failing load cannot retry within one tick); a revenue is US dollars in [0, 1000]
// or null (the impression record carries none); analytics.status is a
// dependencyStatusName. "records" switches every record file (ads.jsonl,
// appopen.jsonl, analytics.jsonl, attribution.jsonl, adquality.jsonl) on or off.
// The random seed of the local services is the run's (--seed), not a setting.
struct ServicesConfig {
    AdsConfig ads;
    LocalAppOpenOptions appOpen;
    LocalAnalyticsOptions analytics;
    AttributionConfig attribution;
    LocalAdQualityOptions adQuality;
    bool records = true;
};

inline constexpr const char* kServicesConfigFile = "services.json";
inline constexpr const char* kAppOpenRecordFile = "appopen.jsonl";
inline constexpr const char* kAnalyticsRecordFile = "analytics.jsonl";
inline constexpr const char* kAttributionRecordFile = "attribution.jsonl";
inline constexpr const char* kAdQualityRecordFile = "adquality.jsonl";

// The defaults, with the record files in `dataDir` (none when it is empty).
ServicesConfig defaultServicesConfig(const std::filesystem::path& dataDir);

// Reads <dataDir>/services.json. A missing file is created (readable by the user
// only) with the defaults, or, when the data folder still has the older
// "ads.json" (the ad settings alone: "appKey", "adUnits", "local": {"...FillRate",
// "...Seconds", "eventLog"}), with its ad settings and the other defaults; ads.json
// itself is left as it is. A damaged file or field logs one line naming the field
// (never its value) and keeps the default; so does a name that is not a regular
// file, which is never read, or a file larger than eng::kDataFileReadLimit.
ServicesConfig loadServicesConfig(const std::filesystem::path& dataDir, eng::Log& log);

// The file's text for these settings; loadServicesConfig reads it back the same.
std::string composeServicesConfig(const ServicesConfig& config);

}  // namespace platform
