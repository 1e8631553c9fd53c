/*
 * Gives ad formats their record names and turns an impression record into a single readable line,
 * which leaves out allData.
 */
#include "platform/ads/ad_types.h"

#include <cstdio>

namespace platform {

std::string_view adFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::RewardedVideo:
            return "rewarded_video";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Banner:
            return "banner";
        case AdFormat::AppOpen:
            return "app_open";
    }
    return "unknown";
}

std::string AdImpressionData::text() const {
    std::string revenueText = "none";
    if (revenue) {
        char buffer[32];
        // Six significant digits keep tiny prices readable: 0.0004 stays "0.0004" and 0.0123456789
        // becomes "0.0123457". The longest such text, with sign and exponent, fits the 32 bytes.
        std::snprintf(buffer, sizeof buffer, "%.6g", *revenue);
        revenueText = buffer;
    }
    return "auctionId: " + auctionId + ", adUnit: " + adUnit + ", country: " + country + ", placement: " + placement +
           ", adNetwork: " + adNetwork + ", instanceName: " + instanceName + ", revenue: " + revenueText +
           ", precision: " + precision + ", encryptedCPM: " + encryptedCPM;
}

}  // namespace platform
