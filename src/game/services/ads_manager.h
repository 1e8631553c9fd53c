#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/component.h"
#include "game/core/game_types.h"
#include "game/services/shared_value.h"
#include "platform/ads/ad_listeners.h"

namespace platform {
class AdMediationService;
class AdQualityService;
class AnalyticsService;
class AttributionService;
}  // namespace platform

namespace game {

class AdQualitySdkInit;
class AppOpenAdManager;

// The game's own interface of an ad manager.
class IMediationManager {
public:
    virtual ~IMediationManager() = default;
    virtual void Init() = 0;
    virtual bool IsLoadInterstitialAd() = 0;
    virtual void LoadInterstitialAd() = 0;
    virtual void ShowInterstitialAd(const std::string& placement) = 0;
    virtual bool IsLoadRewardedAd() = 0;
    virtual void LoadRewardedAd() = 0;
    virtual void ShowRewardedAd(const std::string& placement) = 0;
    virtual void HideBanner() = 0;
    virtual bool ShowBanner() = 0;

protected:
    IMediationManager() = default;
    IMediationManager(const IMediationManager&) = default;
    IMediationManager& operator=(const IMediationManager&) = default;
};

// The game's one gateway to the ad-mediation service (the engine service
// platform::AdMediationService): starts it, keeps a banner, an interstitial and a
// rewarded video loaded, shows them on request and turns the reward callback into
// the reward of the purpose last requested (GetReward, services/reward_dispatch.cpp, through the table of
// scenes/reward_table.cpp).
//
// The first AdsManager becomes GameContext::adsManager and survives scene loads;
// a later copy removes its own object as it wakes. Its update drives the service's
// clock (LocalMediationService::tick with the engine's real time). It also starts
// the ad-quality service and the attribution service's ad-revenue module, and
// reports every impression's revenue to them and to the analytics service
// (ads_manager_impressions.cpp). While one of its full-screen ads is up it holds
// AppOpenAdManager::ResumeFromAds, so coming back from it shows no app-open ad.
//
// Threads: the service's callbacks (the on... handlers) may arrive on another
// thread. They only log, call the services, write the SharedValue fields and post
// work to the engine's action queue; everything touching the scene runs on the
// main thread.
class AdsManager : public eng::Cloneable<AdsManager>,
                   public IMediationManager,
                   public platform::SdkInitListener,
                   public platform::ImpressionListener,
                   public platform::BannerAdListener,
                   public platform::InterstitialAdListener,
                   public platform::RewardedVideoAdListener {
public:
    // Scene-set from the ads settings (ads.json); never logged.
    std::string appKey;
    std::string rewardedVideoAdUnit;
    std::string interstitialAdUnit;
    std::string bannerAdUnit;

    // Purpose of the rewarded video most recently requested; written by the
    // features right before they ask for a video, never reset.
    SharedValue<TYPEREWARDVIDEO> currentTYPEREWARDVIDEO{TYPEREWARDVIDEO::NONE};
    // True from a banner load request until the service reports a failed load.
    SharedValue<bool> bannerAdsAvailable{false};

    AdsManager();
    AdsManager(const AdsManager& other);
    ~AdsManager() override;

    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

    // --- IMediationManager --------------------------------------------------------
    void Init() override;
    bool IsLoadInterstitialAd() override;
    void LoadInterstitialAd() override;
    void ShowInterstitialAd(const std::string& placement) override;
    bool IsLoadRewardedAd() override;
    void LoadRewardedAd() override;
    void ShowRewardedAd(const std::string& placement) override;
    void HideBanner() override;
    bool ShowBanner() override;

    void SetConsent();
    void LoadBanner();
    void RetryLoadBannerAds();
    // Grants the reward of currentTYPEREWARDVIDEO: queued to the main thread, except
    // the win-screen multiplier when called on the main thread, which runs at once.
    void GetReward();
    // The app was paused (true) or resumed (false).
    void OnApplicationPause(bool paused);

    // An impression's revenue, reported to the attribution service / the ad-quality
    // service / the analytics service ("ad_impression_ironsource"). Any thread; an
    // impression without a revenue value is not reported.
    void SendEventAttribution(const platform::AdImpressionData& data);
    void SendAdQualityRevenue(const platform::AdImpressionData& data);
    void SendEventRealtime(const platform::AdImpressionData& data);

    // The service this manager talks to; null when the app registered none.
    platform::AdMediationService* service() const { return service_; }
    // True for a copy that found another manager live and is removing itself.
    bool isDuplicate() const { return duplicate_; }

    // --- service callbacks (any thread) -------------------------------------------
    void onSdkInitializationCompleted() override;
    void onImpressionDataReady(const platform::AdImpressionData& data) override;
    void onImpressionSuccess(const platform::AdImpressionData& data) override;
    void onBannerAdLoaded() override;
    void onBannerAdLoadFailed(const platform::AdError& error) override;
    void onBannerAdClicked() override;
    void onBannerAdScreenPresented() override;
    void onBannerAdScreenDismissed() override;
    void onBannerAdLeftApplication() override;
    void onInterstitialAdReady() override;
    void onInterstitialAdLoadFailed(const platform::AdError& error) override;
    void onInterstitialAdShowSucceeded() override;
    void onInterstitialAdShowFailed(const platform::AdError& error) override;
    void onInterstitialAdClicked() override;
    void onInterstitialAdOpened() override;
    void onInterstitialAdClosed() override;
    void onRewardedVideoAdOpened() override;
    void onRewardedVideoAdClicked(const platform::AdPlacementInfo& placement) override;
    void onRewardedVideoAdClosed() override;
    void onRewardedVideoAvailabilityChanged(bool available) override;
    void onRewardedVideoAdStarted() override;
    void onRewardedVideoAdEnded() override;
    void onRewardedVideoAdRewarded(const platform::AdPlacementInfo& placement) override;
    void onRewardedVideoAdShowFailed(const platform::AdError& error) override;
    void onRewardedVideoAdLoadFailed(const platform::AdError& error) override;

private:
    void logLine(const std::string& text) const;
    void scheduleBannerRetry();
    void scheduleInterstitialRetry();
    void removeAllListeners();
    void startAdQuality();
    void setResumeFromAds(bool value);

    platform::AdMediationService* service_ = nullptr;
    // Services found as the manager wakes; null when the app registered none.
    platform::AdQualityService* adQuality_ = nullptr;
    platform::AttributionService* attribution_ = nullptr;
    platform::AnalyticsService* analytics_ = nullptr;
    std::shared_ptr<AppOpenAdManager> appOpenAds_;         // the run's, whose ResumeFromAds this writes
    std::unique_ptr<AdQualitySdkInit> adQualityListener_;  // kept until the ad-quality service answered
    std::thread::id mainThread_;
    bool duplicate_ = false;
    bool initListeners_ = false;                      // registered in onEnable
    bool adListeners_ = false;                        // registered in Init
    SharedValue<uint64_t> bannerRetryGeneration_{0};  // a loaded banner cancels older retries
};

}  // namespace game
