#pragma once

#include <string>

namespace platform {

// The ad formats the mediation service is started for, in the order the game
// passes them.
enum class AdFormat { RewardedVideo, Interstitial, Banner };

// One ad unit: a format and the unit id configured for it (may be empty).
struct AdUnit {
    AdFormat format = AdFormat::RewardedVideo;
    std::string id;
};

// A failure reported by the service.
struct AdError {
    int code = 0;
    std::string description;
};

// The reward attached to a placement of a rewarded video.
struct AdPlacementInfo {
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
};

// What the service knows about one shown ad (its revenue record).
struct AdImpressionData {
    std::string auctionId;
    std::string adUnit;  // "rewarded_video", "interstitial", "banner"
    std::string adNetwork;
    std::string placement;
    std::string country;
    double revenue = 0.0;
    std::string precision;
};

enum class BannerSize { Smart };
enum class BannerPosition { Bottom, Top };

// Error codes of the local service (modelled on what a real mediation service reports).
inline constexpr int kAdErrorNoFill = 606;
inline constexpr int kAdErrorNoAdsToShow = 509;
inline constexpr int kAdErrorShowFailed = 510;
inline constexpr int kAdErrorAdOnScreen = 520;

}  // namespace platform
