#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The ad formats the mediation service is started for, in the order the game
// passes them, and the app-open format of the separate app-open ad service.
enum class AdFormat { RewardedVideo, Interstitial, Banner, AppOpen };

// The format's name in impression records: "rewarded_video", "interstitial",
// "banner", "app_open".
std::string_view adFormatName(AdFormat format);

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

// What the service knows about one shown ad (its revenue record). `adUnit` is the
// format's name (adFormatName), never a configured unit id.
struct AdImpressionData {
    std::string auctionId;
    std::string adUnit;
    std::string adNetwork;  // the network that served the ad
    std::string placement;
    std::string country;
    std::string instanceName;
    std::optional<double> revenue;  // US dollars; none when the network did not say
    std::string precision;
    std::string encryptedCPM;
    std::string allData;  // the whole record as the service delivers it (JSON text)

    // The record's own text form, one line: "adUnit: banner, placement: ..., revenue: 0.0004, ...".
    std::string text() const;
};

enum class BannerSize { Smart };
enum class BannerPosition { Bottom, Top };

// Error codes of the local service (modelled on what a real mediation service reports).
inline constexpr int kAdErrorNoFill = 606;
inline constexpr int kAdErrorNoAdsToShow = 509;
inline constexpr int kAdErrorShowFailed = 510;
inline constexpr int kAdErrorAdOnScreen = 520;

}  // namespace platform
