#pragma once

#include <string>
#include <vector>

#include "platform/ads/ad_listeners.h"
#include "platform/ads/ad_types.h"

namespace platform {

// The outside ad-mediation service as the game sees it. Every call is safe from
// any thread, including from inside a callback. Callbacks go to the registered
// listeners, possibly on another thread; a listener must stay alive until it is
// removed. The app registers its implementation with the engine
// (engine.setService<platform::AdMediationService>(...)) and keeps it alive for
// longer than the engine.
class AdMediationService {
public:
    virtual ~AdMediationService() = default;

    // The game's clock (real seconds) once a frame; a service that keeps time of
    // its own ignores it.
    virtual void tick(double /*now*/) {}

    // Starts the service for these ad units (the game passes rewarded video,
    // interstitial, banner); reports onSdkInitializationCompleted.
    virtual void init(const std::string& appKey, const std::vector<AdUnit>& units) = 0;
    virtual void setNetworkStateTracking(bool on) = 0;
    virtual void setClientSideCallbacks(bool on) = 0;
    virtual void setAdaptersDebug(bool on) = 0;
    virtual void validateIntegration() = 0;
    virtual void setConsent(bool consent) = 0;
    virtual void onApplicationPause(bool paused) = 0;

    virtual void loadBanner(BannerSize size, BannerPosition position) = 0;
    virtual void displayBanner() = 0;
    virtual void hideBanner() = 0;

    virtual void loadInterstitial() = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showInterstitial(const std::string& placement) = 0;

    virtual void loadRewardedVideo() = 0;
    virtual bool isRewardedVideoAvailable() const = 0;
    virtual void showRewardedVideo(const std::string& placement) = 0;

    virtual void addSdkInitListener(SdkInitListener* listener) = 0;
    virtual void addImpressionListener(ImpressionListener* listener) = 0;
    virtual void addBannerListener(BannerAdListener* listener) = 0;
    virtual void addInterstitialListener(InterstitialAdListener* listener) = 0;
    virtual void addRewardedVideoListener(RewardedVideoAdListener* listener) = 0;
    virtual void removeSdkInitListener(SdkInitListener* listener) = 0;
    virtual void removeImpressionListener(ImpressionListener* listener) = 0;
    virtual void removeBannerListener(BannerAdListener* listener) = 0;
    virtual void removeInterstitialListener(InterstitialAdListener* listener) = 0;
    virtual void removeRewardedVideoListener(RewardedVideoAdListener* listener) = 0;
};

}  // namespace platform
