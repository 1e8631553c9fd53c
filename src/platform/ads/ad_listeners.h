/*
 * Declares the callback interfaces through which the ad-mediation service reports start-up,
 * impressions and the life of each ad format. Each interface has its own add and remove call on
 * AdMediationService, so a class can implement just the groups it wants. Within a group every
 * callback is pure virtual, so an implementation must define even those it ignores.
 */
#pragma once

#include "platform/ads/ad_types.h"

namespace platform {

// Callbacks of the ad-mediation service, grouped the way they are registered.
// They may arrive on any thread, never inside a call made by the listener.

class SdkInitListener {
public:
    virtual ~SdkInitListener() = default;
    virtual void onSdkInitializationCompleted() = 0;
};

class ImpressionListener {
public:
    virtual ~ImpressionListener() = default;
    virtual void onImpressionDataReady(const AdImpressionData& data) = 0;
    virtual void onImpressionSuccess(const AdImpressionData& data) = 0;
};

// Failure is reported for loading only; there is no show-failed callback as the other two formats
// have.
class BannerAdListener {
public:
    virtual ~BannerAdListener() = default;
    virtual void onBannerAdLoaded() = 0;
    virtual void onBannerAdLoadFailed(const AdError& error) = 0;
    virtual void onBannerAdClicked() = 0;
    virtual void onBannerAdScreenPresented() = 0;
    virtual void onBannerAdScreenDismissed() = 0;
    virtual void onBannerAdLeftApplication() = 0;
};

// Load and show failures arrive separately, so an implementation can tell an ad that never came
// from one that could not be displayed.
class InterstitialAdListener {
public:
    virtual ~InterstitialAdListener() = default;
    virtual void onInterstitialAdReady() = 0;
    virtual void onInterstitialAdLoadFailed(const AdError& error) = 0;
    virtual void onInterstitialAdShowSucceeded() = 0;
    virtual void onInterstitialAdShowFailed(const AdError& error) = 0;
    virtual void onInterstitialAdClicked() = 0;
    virtual void onInterstitialAdOpened() = 0;
    virtual void onInterstitialAdClosed() = 0;
};

// The reward has its own callback, apart from ended and closed, so a closed video alone does not
// mean that a reward was earned.
class RewardedVideoAdListener {
public:
    virtual ~RewardedVideoAdListener() = default;
    virtual void onRewardedVideoAdOpened() = 0;
    virtual void onRewardedVideoAdClicked(const AdPlacementInfo& placement) = 0;
    virtual void onRewardedVideoAdClosed() = 0;
    virtual void onRewardedVideoAvailabilityChanged(bool available) = 0;
    virtual void onRewardedVideoAdStarted() = 0;
    virtual void onRewardedVideoAdEnded() = 0;
    virtual void onRewardedVideoAdRewarded(const AdPlacementInfo& placement) = 0;
    virtual void onRewardedVideoAdShowFailed(const AdError& error) = 0;
    virtual void onRewardedVideoAdLoadFailed(const AdError& error) = 0;
};

}  // namespace platform
