// The ad service's callbacks. They may run on the service's own thread: they log,
// call the service and write shared flags, and hand anything that touches the
// scene (timed retries, rewards) to the main thread through the action queue.
#include <string>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/log/log_text.h"
#include "game/services/ads_manager.h"
#include "platform/ads/ad_mediation_service.h"

namespace game {

namespace {

// Builds the log text shared by the failure handlers: event "BannerAdLoadFailedEvent" with code 7
// starts the line "BannerAdLoadFailedEvent code: 7, description: ".
std::string withError(const char* event, const platform::AdError& error) {
    return std::string(event) + " code: " + std::to_string(error.code) +
           ", description: " + eng::shownText(error.description);
}

}  // namespace

// Asks for a new banner three seconds after a failure, unless one has loaded meanwhile. The
// generation is read now and compared when the timer fires: if it is 4 now and a banner loads
// during the wait, onBannerAdLoaded makes it 5 and the retry is dropped. Failures leave the number
// alone, so several retries can be pending; a later one returns early if an earlier one has
// already raised bannerAdsAvailable.
void AdsManager::scheduleBannerRetry() {
    const uint64_t generation = bannerRetryGeneration_.load();
    const eng::ComponentRef<AdsManager> self = refAs<AdsManager>();
    engine().actions().post([self, generation] {
        // The manager may be destroyed while the action is queued or while the timer runs, so the
        // reference is resolved again at both points.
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

// Carries no generation, so nothing cancels this retry: while the manager lives, each failed load
// leads to another request.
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

// The first loads of all three formats wait for this event, since Init only starts the service.
// Afterwards the close and failure handlers request the next ads.
void AdsManager::onSdkInitializationCompleted() {
    logLine("SdkInitializationCompletedEvent");
    if (service_ != nullptr) service_->validateIntegration();
    LoadBanner();
    LoadInterstitialAd();
    LoadRewardedAd();
}

// --- banner -------------------------------------------------------------------

void AdsManager::onBannerAdLoaded() {
    bannerAdsAvailable = true;
    logLine("BannerAdLoadedEvent");
    bannerRetryGeneration_ = bannerRetryGeneration_.load() + 1;  // cancels a pending retry
}

void AdsManager::onBannerAdLoadFailed(const platform::AdError& error) {
    // Has to be lowered before the retry runs, because RetryLoadBannerAds returns at once while
    // the flag is up.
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
    // No ad is covering the game after a failed show. If the flag stayed up, AppOpenAdLauncher
    // would go on skipping its ad at each resume.
    setResumeFromAds(false);
}

void AdsManager::onInterstitialAdClicked() { logLine("InterstitialAdClickedEvent"); }
void AdsManager::onInterstitialAdOpened() { logLine("InterstitialAdOpenedEvent"); }

void AdsManager::onInterstitialAdClosed() {
    logLine("InterstitialAdClosedEvent");
    // Requests the next interstitial as soon as this one is done, so that it can be ready before
    // the next show.
    LoadInterstitialAd();
    setResumeFromAds(false);
}

// --- rewarded video -------------------------------------------------------------

void AdsManager::onRewardedVideoAdOpened() { logLine("RewardedVideoAdOpenedEvent"); }
void AdsManager::onRewardedVideoAdClicked(const platform::AdPlacementInfo& /*placement*/) {}

// Closing grants nothing by itself; the reward hangs on onRewardedVideoAdRewarded.
void AdsManager::onRewardedVideoAdClosed() {
    logLine("RewardedVideoAdClosedEvent");
    LoadRewardedAd();
    setResumeFromAds(false);
}

void AdsManager::onRewardedVideoAvailabilityChanged(bool available) {
    logLine(std::string("RewardedVideoAvailabilityChangedEvent value: ") + (available ? "True" : "False"));
}

void AdsManager::onRewardedVideoAdStarted() { logLine("RewardedVideoAdStartedEvent"); }
void AdsManager::onRewardedVideoAdEnded() { logLine("RewardedVideoAdEndedEvent"); }

void AdsManager::onRewardedVideoAdRewarded(const platform::AdPlacementInfo& placement) {
    logLine("RewardedVideoAdRewardedEvent amount: " + std::to_string(placement.rewardAmount) +
            ", name: " + eng::shownText(placement.rewardName));
    // The reward follows currentTYPEREWARDVIDEO; the placement's amount and name are only logged.
    GetReward();
}

void AdsManager::onRewardedVideoAdShowFailed(const platform::AdError& error) {
    logLine(withError("RewardedVideoAdShowFailedEvent", error));
    // A failed show may leave a video available, so another is requested only when the service
    // reports none.
    if (!IsLoadRewardedAd()) LoadRewardedAd();
    setResumeFromAds(false);
}

void AdsManager::onRewardedVideoAdLoadFailed(const platform::AdError& error) {
    logLine(withError("RewardedVideoAdLoadFailedEvent", error));
    LoadRewardedAd();
    setResumeFromAds(false);
}

}  // namespace game
