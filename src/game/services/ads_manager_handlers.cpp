// The ad service's callbacks. They may run on the service's own thread: they log,
// call the service and write shared flags, and hand anything that touches the
// scene (timed retries, rewards) to the main thread through the action queue.
#include <string>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "game/services/ads_manager.h"
#include "platform/ads/ad_mediation_service.h"

namespace game {

namespace {

std::string withError(const char* event, const platform::AdError& error) {
    return std::string(event) + " code: " + std::to_string(error.code) + ", description: " + error.description;
}

}  // namespace

void AdsManager::scheduleBannerRetry() {
    const uint64_t generation = bannerRetryGeneration_.load();
    const eng::ComponentRef<AdsManager> self = refAs<AdsManager>();
    engine().actions().post([self, generation] {
        if (AdsManager* m = self.get()) {
            m->runAfter(
                3.0,
                [self, generation] {
                    AdsManager* ads = self.get();
                    if (ads != nullptr && ads->bannerRetryGeneration_.load() == generation) ads->RetryLoadBannerAds();
                },
                eng::TimeKind::Real);
        }
    });
}

void AdsManager::scheduleInterstitialRetry() {
    // RetryLoadInterAds(1): wait one second, then load again.
    const eng::ComponentRef<AdsManager> self = refAs<AdsManager>();
    engine().actions().post([self] {
        if (AdsManager* m = self.get()) {
            m->runAfter(
                1.0,
                [self] {
                    if (AdsManager* ads = self.get()) ads->LoadInterstitialAd();
                },
                eng::TimeKind::Real);
        }
    });
}

void AdsManager::onSdkInitializationCompleted() {
    logLine("SdkInitializationCompletedEvent");
    if (service_ != nullptr) service_->validateIntegration();
    LoadBanner();
    LoadInterstitialAd();
    LoadRewardedAd();
}

// The impression record is only logged: nothing reports ad revenue yet.
void AdsManager::onImpressionDataReady(const platform::AdImpressionData& data) {
    logLine("ImpressionDataReadyEvent adUnit: " + data.adUnit);
}

void AdsManager::onImpressionSuccess(const platform::AdImpressionData& data) {
    logLine("ImpressionSuccessEvent adUnit: " + data.adUnit);
}

// --- banner -------------------------------------------------------------------

void AdsManager::onBannerAdLoaded() {
    bannerAdsAvailable = true;
    logLine("BannerAdLoadedEvent");
    bannerRetryGeneration_ = bannerRetryGeneration_.load() + 1;  // cancels a pending retry
}

void AdsManager::onBannerAdLoadFailed(const platform::AdError& error) {
    bannerAdsAvailable = false;
    scheduleBannerRetry();
    logLine(withError("BannerAdLoadFailedEvent", error));
}

void AdsManager::onBannerAdClicked() { logLine("BannerAdClickedEvent"); }
void AdsManager::onBannerAdScreenPresented() { logLine("BannerAdScreenPresentedEvent"); }
void AdsManager::onBannerAdScreenDismissed() { logLine("BannerAdScreenDismissedEvent"); }
void AdsManager::onBannerAdLeftApplication() { logLine("BannerAdLeftApplicationEvent"); }

// --- interstitial ---------------------------------------------------------------

void AdsManager::onInterstitialAdReady() { logLine("InterstitialAdReadyEvent"); }

void AdsManager::onInterstitialAdLoadFailed(const platform::AdError& error) {
    logLine(withError("InterstitialAdLoadFailedEvent", error));
    scheduleInterstitialRetry();
}

void AdsManager::onInterstitialAdShowSucceeded() { logLine("InterstitialAdShowSucceededEvent"); }

void AdsManager::onInterstitialAdShowFailed(const platform::AdError& error) {
    logLine(withError("InterstitialAdShowFailedEvent", error));
    LoadInterstitialAd();
    ResumeFromAds = false;
}

void AdsManager::onInterstitialAdClicked() { logLine("InterstitialAdClickedEvent"); }
void AdsManager::onInterstitialAdOpened() { logLine("InterstitialAdOpenedEvent"); }

void AdsManager::onInterstitialAdClosed() {
    logLine("InterstitialAdClosedEvent");
    LoadInterstitialAd();
    ResumeFromAds = false;
}

// --- rewarded video -------------------------------------------------------------

void AdsManager::onRewardedVideoAdOpened() { logLine("RewardedVideoAdOpenedEvent"); }
void AdsManager::onRewardedVideoAdClicked(const platform::AdPlacementInfo& /*placement*/) {}

void AdsManager::onRewardedVideoAdClosed() {
    logLine("RewardedVideoAdClosedEvent");
    LoadRewardedAd();
    ResumeFromAds = false;
}

void AdsManager::onRewardedVideoAvailabilityChanged(bool available) {
    logLine(std::string("RewardedVideoAvailabilityChangedEvent value: ") + (available ? "True" : "False"));
}

void AdsManager::onRewardedVideoAdStarted() { logLine("RewardedVideoAdStartedEvent"); }
void AdsManager::onRewardedVideoAdEnded() { logLine("RewardedVideoAdEndedEvent"); }

void AdsManager::onRewardedVideoAdRewarded(const platform::AdPlacementInfo& placement) {
    logLine("RewardedVideoAdRewardedEvent amount: " + std::to_string(placement.rewardAmount) +
            ", name: " + placement.rewardName);
    GetReward();
}

void AdsManager::onRewardedVideoAdShowFailed(const platform::AdError& error) {
    logLine(withError("RewardedVideoAdShowFailedEvent", error));
    if (!IsLoadRewardedAd()) LoadRewardedAd();
    ResumeFromAds = false;
}

void AdsManager::onRewardedVideoAdLoadFailed(const platform::AdError& error) {
    logLine(withError("RewardedVideoAdLoadFailedEvent", error));
    LoadRewardedAd();
    ResumeFromAds = false;
}

}  // namespace game
