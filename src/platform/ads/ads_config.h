#pragma once

#include <filesystem>
#include <string>

#include "platform/ads/local_ads_options.h"

namespace eng {
class Log;
}

namespace platform {

// The ad settings of one installation, read from "ads.json" in the data folder.
// The key and unit ids are secrets of the publisher: they are never logged.
struct AdsConfig {
    std::string appKey;
    std::string rewardedVideoUnit;
    std::string interstitialUnit;
    std::string bannerUnit;
    LocalAdsOptions local;  // how the local ad service simulates the network
};

inline constexpr const char* kAdsConfigFile = "ads.json";
inline constexpr const char* kAdsEventLogFile = "ads.jsonl";

// Reads <dataDir>/ads.json. A missing file is created (readable by the user only)
// with empty key and units and the default simulation. A damaged file or field
// logs one line naming the field (never its value) and keeps the default; so does
// a name that is not a regular file (a directory, a named pipe), which is never
// read, or a file that cannot be read or is larger than eng::kDataFileReadLimit.
AdsConfig loadAdsConfig(const std::filesystem::path& dataDir, eng::Log& log);

}  // namespace platform
