#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "engine/files/rotating_file.h"
#include "platform/ads/ad_mediation_service.h"
#include "platform/ads/ad_outcomes.h"
#include "platform/ads/local_ads_options.h"
#include "platform/common/callback_worker.h"

namespace eng {
class Log;
}

namespace platform {

enum class AdOnScreen { None, Interstitial, RewardedVideo };

// What a window front end draws over the game: the banner strip, and the
// full-screen ad on screen with its countdown.
struct AdScreenState {
    bool bannerShown = false;
    AdOnScreen onScreen = AdOnScreen::None;
    std::string placement;
    double remainingSeconds = 0.0;
};

// An ad-mediation service that runs on this machine and behaves, from the game's
// side, like a networked one: loads take time and can fail (seeded draws of its
// own), full-screen ads stay on screen for a while, and every callback arrives on
// a worker thread. Its time is the clock handed to tick(): each tick hands every
// callback then due to the worker and returns once they were delivered, so a run
// with the same inputs delivers the same callbacks at the same frames.
//
// A rewarded video ends as the scripted outcomes say (complete: ended, rewarded,
// closed; close: closed early without reward; fail: show failed); with no outcome
// waiting it is watched to the end.
class LocalMediationService : public AdMediationService {
public:
    // `outcomes` (owned by the caller, alive as long as this service) decides how
    // the rewarded videos shown from now on end.
    LocalMediationService(LocalAdsOptions options, ScriptedAdOutcomes& outcomes, eng::Log& log);
    ~LocalMediationService() override;

    // Delivers, on the worker thread, every callback due by `now` (seconds, never
    // going back) and returns when all were delivered. Callbacks scheduled while
    // delivering wait for the next tick. Call from one thread, never a callback.
    void tick(double now) override;

    ScriptedAdOutcomes& outcomes() { return outcomes_; }
    AdScreenState screenState() const;
    // The player closes the full-screen ad now: a rewarded video grants nothing.
    void closeCurrentAd();
    // The full-screen ad runs to its end now: a rewarded video grants its reward.
    void finishCurrentAd();
    bool paused() const;
    bool consent() const;
    // Changes how the service simulates the network from now on (fill rates, waits,
    // revenue); loads and ads already under way keep what they drew. The event record
    // stays the one opened at construction.
    void setSimulation(const LocalAdsOptions& options);
    // Callbacks waiting for a later tick.
    size_t pendingCallbacks() const;

    // --- AdMediationService ---------------------------------------------------
    void init(const std::string& appKey, const std::vector<AdUnit>& units) override;
    void setNetworkStateTracking(bool on) override;
    void setClientSideCallbacks(bool on) override;
    void setAdaptersDebug(bool on) override;
    void validateIntegration() override;
    void setConsent(bool consent) override;
    void onApplicationPause(bool paused) override;
    void loadBanner(BannerSize size, BannerPosition position) override;
    void displayBanner() override;
    void hideBanner() override;
    void loadInterstitial() override;
    bool isInterstitialReady() const override;
    void showInterstitial(const std::string& placement) override;
    void loadRewardedVideo() override;
    bool isRewardedVideoAvailable() const override;
    void showRewardedVideo(const std::string& placement) override;
    void addSdkInitListener(SdkInitListener* l) override;
    void addImpressionListener(ImpressionListener* l) override;
    void addBannerListener(BannerAdListener* l) override;
    void addInterstitialListener(InterstitialAdListener* l) override;
    void addRewardedVideoListener(RewardedVideoAdListener* l) override;
    void removeSdkInitListener(SdkInitListener* l) override;
    void removeImpressionListener(ImpressionListener* l) override;
    void removeBannerListener(BannerAdListener* l) override;
    void removeInterstitialListener(InterstitialAdListener* l) override;
    void removeRewardedVideoListener(RewardedVideoAdListener* l) override;

private:
    struct Pending {
        double due = 0.0;
        uint64_t order = 0;
        uint64_t endsSession = 0;  // set on the events that end a full-screen ad
        std::string event;
        nlohmann::json detail;
        std::function<void()> deliver;  // runs on the worker thread, no lock held
    };
    struct Listeners {
        std::vector<SdkInitListener*> init;
        std::vector<ImpressionListener*> impression;
        std::vector<BannerAdListener*> banner;
        std::vector<InterstitialAdListener*> interstitial;
        std::vector<RewardedVideoAdListener*> rewarded;
    };

    // Everything *Locked expects mutex_ held.
    void scheduleLocked(double delay, std::string event, nlohmann::json detail, std::function<void()> deliver,
                        uint64_t endsSession = 0);
    bool fillsLocked(double rate);
    uint64_t openFullScreenLocked(AdOnScreen kind, const std::string& placement, double seconds);
    void cancelEndingLocked(uint64_t session);
    void scheduleImpressionLocked(AdFormat format, const std::string& placement);
    AdImpressionData impressionLocked(AdFormat format, const std::string& placement);
    void scheduleRewardedEndLocked(uint64_t session, const std::string& placement, bool rewarded, double delay);
    void scheduleInterstitialCloseLocked(uint64_t session, double delay);
    void closeScreenIfCurrent(uint64_t session);
    Listeners listeners() const;
    void record(double time, const std::string& event, const nlohmann::json& detail);

    LocalAdsOptions options_;  // guarded by mutex_ (setSimulation)
    eng::Log& log_;
    ScriptedAdOutcomes& outcomes_;

    mutable std::mutex mutex_;
    Listeners listeners_;
    std::vector<Pending> pending_;
    uint64_t nextOrder_ = 0;
    eng::Random random_;
    double now_ = 0.0;
    bool initStarted_ = false;
    bool keySet_ = false;
    size_t unitCount_ = 0;
    bool consent_ = true;
    bool paused_ = false;
    bool bannerLoaded_ = false;
    bool bannerWanted_ = false;
    bool interstitialReady_ = false;
    bool interstitialLoading_ = false;
    bool rewardedAvailable_ = false;
    bool rewardedLoading_ = false;
    AdOnScreen onScreen_ = AdOnScreen::None;
    std::string screenPlacement_;
    double screenEnds_ = 0.0;
    uint64_t session_ = 0;  // the full-screen ad on screen (0 = none)
    uint64_t nextSession_ = 0;

    std::mutex recordMutex_;
    eng::RotatingFile recordFile_;

    CallbackWorker worker_;  // last: stopped before anything it might touch goes
};

}  // namespace platform
