#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/files/rotating_file.h"

namespace platform {

// How the local ad service behaves. Rates are chances in [0, 1] that a load
// fills; durations are seconds of the clock handed to tick().
struct LocalAdsOptions {
    uint64_t seed = 1;  // of the service's own generator (fill draws)
    double bannerFillRate = 1.0;
    double interstitialFillRate = 1.0;
    double rewardedFillRate = 1.0;
    double initSeconds = 0.1;
    double loadSeconds = 0.5;
    double rewardedSeconds = 3.0;      // a rewarded video watched to the end
    double interstitialSeconds = 2.0;  // an interstitial left open
    double closeEarlySeconds = 1.0;    // a rewarded video the player closes early
    std::string rewardName = "Reward";
    int rewardAmount = 1;
    // What one impression of each format earns (US dollars), as its record says;
    // none: the record carries no revenue value.
    std::optional<double> bannerRevenue = 0.0004;
    std::optional<double> interstitialRevenue = 0.004;
    std::optional<double> rewardedRevenue = 0.012;
    std::string country = "US";  // where the records say the player is
    // One JSON line per delivered event is appended here; empty = no record.
    std::filesystem::path eventLogPath;
    eng::RotationLimits eventLogLimits = eng::kRecordFileLimits;
};

}  // namespace platform
