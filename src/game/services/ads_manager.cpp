/*
 * Finds the run's ad services, registers this object as their listener and passes load and show
 * requests on to the mediation service. awake has to come first, because it settles duplicate_ and
 * service_, which the other steps test. onEnable registers for start-up and impression events, and
 * start calls Init, which starts the service and adds the listeners of the ad formats. Without a
 * service, requests do nothing, and those that return a value return false. Two flags record which
 * listener groups are registered, so teardown removes just those.
 */
#include "game/services/ads_manager.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/settings/settings_store.h"
#include "game/core/game_context.h"
#include "game/core/run_singleton.h"
#include "game/core/saved_keys.h"
#include "game/services/ad_quality_sdk_init.h"
#include "game/services/app_open_ad_manager.h"
#include "platform/adquality/ad_quality_service.h"
#include "platform/ads/ad_mediation_service.h"
#include "platform/analytics/analytics_service.h"
#include "platform/attribution/attribution_service.h"

namespace game {

AdsManager::AdsManager() = default;
// Defined here because the header only forward-declares AdQualitySdkInit, and the unique_ptr
// member needs the complete type to delete it.
AdsManager::~AdsManager() = default;

// A copy (a spawned duplicate) starts unregistered, with the scene-set values only.
AdsManager::AdsManager(const AdsManager& other)
    : Cloneable(other),
      IMediationManager(other),
      platform::SdkInitListener(other),
      platform::ImpressionListener(other),
      platform::BannerAdListener(other),
      platform::InterstitialAdListener(other),
      platform::RewardedVideoAdListener(other),
      appKey(other.appKey),
      rewardedVideoAdUnit(other.rewardedVideoAdUnit),
      interstitialAdUnit(other.interstitialAdUnit),
      bannerAdUnit(other.bannerAdUnit),
      currentTYPEREWARDVIDEO(other.currentTYPEREWARDVIDEO) {}

void AdsManager::awake() {
    // The one from an earlier scene keeps serving; a copy goes.
    duplicate_ = !claimRunSingleton(*this, GameContext::of(engine()).adsManager);
    // A duplicate leaves with service_ still null, so methods that test only service_ do nothing
    // for it either.
    if (duplicate_) return;
    mainThread_ = std::this_thread::get_id();
    // Each lookup may give null. Only a missing mediation service is logged here; the other
    // pointers are tested where they are used.
    service_ = engine().service<platform::AdMediationService>();
    if (service_ == nullptr) logLine("AdsManager: no ad service is registered; ads are off");
    adQuality_ = engine().service<platform::AdQualityService>();
    attribution_ = engine().service<platform::AttributionService>();
    analytics_ = engine().service<platform::AnalyticsService>();
    // Taken now, on the main thread: the handlers write its flag from any thread.
    appOpenAds_ = AppOpenAdManager::Instance(engine()).shared_from_this();
}

void AdsManager::onEnable() {
    // initListeners_ stops a second enable from registering this object twice. onDisable clears
    // it, so enabling again after a disable registers anew.
    if (duplicate_ || service_ == nullptr || initListeners_) return;
    service_->addSdkInitListener(this);
    service_->addImpressionListener(this);
    initListeners_ = true;
}

void AdsManager::start() {
    if (duplicate_) return;
    Init();
    startAdQuality();
    if (attribution_ != nullptr) attribution_->startAdRevenue();
}

void AdsManager::startAdQuality() {
    if (adQuality_ == nullptr) return;
    platform::AdQualityConfig config;
    config.userId = std::nullopt;
    config.testMode = false;
    config.coppa = false;
    config.deviceIdType = platform::DeviceIdType::None;
    config.initializationSource = std::nullopt;
    config.logLevel = platform::AdQualityLogLevel::Info;
    // initialize gets a bare pointer and answers later on the service's thread, so the member has
    // to own the listener beyond this call.
    adQualityListener_ = std::make_unique<AdQualitySdkInit>(engine().log());
    adQuality_->initialize(appKey, config, adQualityListener_.get());
}

// Also called from the service callbacks on other threads. The shared_ptr taken in awake keeps the
// flag's owner alive for them; it is empty in a duplicate.
void AdsManager::setResumeFromAds(bool value) {
    if (appOpenAds_) appOpenAds_->ResumeFromAds = value;
}

void AdsManager::update() {
    if (duplicate_ || service_ == nullptr) return;
    service_->tick(engine().time().realTime());
}

// Drops only the start-up and impression listeners. Those of the ad formats stay registered while
// the component is disabled, until removeAllListeners.
void AdsManager::onDisable() {
    if (service_ == nullptr || !initListeners_) return;
    service_->removeSdkInitListener(this);
    service_->removeImpressionListener(this);
    initListeners_ = false;
}

void AdsManager::onDestroy() { removeAllListeners(); }

void AdsManager::removeAllListeners() {
    if (service_ == nullptr) return;
    // onDisable checks its own flag, so this works whether or not the component was disabled
    // before its destruction.
    onDisable();
    if (!adListeners_) return;
    service_->removeBannerListener(this);
    service_->removeInterstitialListener(this);
    service_->removeRewardedVideoListener(this);
    adListeners_ = false;
}

void AdsManager::logLine(const std::string& text) const { engine().log().info(text); }

void AdsManager::Init() {
    if (duplicate_ || service_ == nullptr) return;
    service_->init(appKey, {{platform::AdFormat::RewardedVideo, rewardedVideoAdUnit},
                            {platform::AdFormat::Interstitial, interstitialAdUnit},
                            {platform::AdFormat::Banner, bannerAdUnit}});
    service_->setNetworkStateTracking(true);
    service_->setClientSideCallbacks(true);
    service_->setAdaptersDebug(false);
    // Init can be called again through IMediationManager: the service is then initialised again,
    // but the listeners are not added twice.
    if (adListeners_) return;
    service_->addBannerListener(this);
    service_->addInterstitialListener(this);
    service_->addRewardedVideoListener(this);
    adListeners_ = true;
}

void AdsManager::SetConsent() {
    if (service_ == nullptr) return;
    // With nothing stored the default 1 counts as consent. Exactly 1 is needed, so a stored 0 or 2
    // gives false.
    const bool consent = prefsOf(engine()).getInt(keys::kIronSourceConsent, 1) == 1;
    service_->setConsent(consent);
    logLine(std::string("Consent: ") + (consent ? "True" : "False"));
}

void AdsManager::LoadBanner() {
    if (service_ == nullptr) return;
    service_->loadBanner(platform::BannerSize::Smart, platform::BannerPosition::Bottom);
    // Raised with the request, not with its answer, so a raised flag does not prove that a banner
    // has loaded. onBannerAdLoadFailed lowers it.
    bannerAdsAvailable = true;
    logLine("Start load Banner Ad...");
}

// Does nothing while the flag is up. The wait named in the log line is made by scheduleBannerRetry
// before it calls this; a call from ShowBanner loads at once.
void AdsManager::RetryLoadBannerAds() {
    if (bannerAdsAvailable) return;
    logLine("Banner Ad Load Failed. Try again after 3s");
    LoadBanner();
}

bool AdsManager::ShowBanner() {
    if (service_ == nullptr) return false;
    if (bannerAdsAvailable) {
        service_->displayBanner();
        return true;
    }
    // The retry's LoadBanner raises the flag again, so the same call normally goes on to display
    // and returns true. It returns false here only if a failed load lowers the flag in between.
    // True means that the display was requested, not that a banner is visible.
    RetryLoadBannerAds();
    if (!bannerAdsAvailable) return false;
    service_->displayBanner();
    logLine("Show Banner");
    return true;
}

void AdsManager::HideBanner() {
    if (service_ != nullptr) service_->hideBanner();
}

bool AdsManager::IsLoadInterstitialAd() { return service_ != nullptr && service_->isInterstitialReady(); }

void AdsManager::LoadInterstitialAd() {
    if (service_ != nullptr) service_->loadInterstitial();
}

void AdsManager::ShowInterstitialAd(const std::string& placement) {
    if (service_ == nullptr) return;
    service_->showInterstitial(placement);
    // Held until onInterstitialAdClosed or onInterstitialAdShowFailed lowers it.
    setResumeFromAds(true);
}

bool AdsManager::IsLoadRewardedAd() { return service_ != nullptr && service_->isRewardedVideoAvailable(); }

void AdsManager::LoadRewardedAd() {
    if (service_ != nullptr) service_->loadRewardedVideo();
}

// Does not test readiness; callers can ask IsLoadRewardedAd first. The flag raised here is lowered
// when the video closes or when a show or load fails.
void AdsManager::ShowRewardedAd(const std::string& placement) {
    if (service_ == nullptr) return;
    service_->showRewardedVideo(placement);
    setResumeFromAds(true);
}

void AdsManager::onApplicationPause(bool paused) {
    // Duplicates are filtered here because OnApplicationPause has no such check and would still
    // log for them.
    if (!duplicate_) OnApplicationPause(paused);
}

void AdsManager::OnApplicationPause(bool paused) {
    logLine(std::string("OnApplicationPause: ") + (paused ? "True" : "False"));
    if (service_ != nullptr) service_->onApplicationPause(paused);
}

}  // namespace game
