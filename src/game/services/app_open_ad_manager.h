#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/services/shared_value.h"
#include "platform/appopen/app_open_ad_service.h"

namespace eng {
class Engine;
class Log;
class WallClock;
}  // namespace eng

namespace game {

// The app-open ads of the run: loads one ad at a time from the app-open ad service,
// trying the three ad units in turn, and shows it on the first load of the run and
// when the application comes back (AppOpenAdLauncher decides when). One per run,
// kept by the game context and made on first use by Instance.
//
// It only talks to the service while a launcher has attached it (attach / detach);
// until then, loads and shows do nothing.
//
// Threads: the service's callbacks (the onAd... handlers and the load answers) arrive
// on the service's thread. They only touch the SharedValue fields, log and start new
// requests; the ad-unit ids are written once by attach, before the first request.
class AppOpenAdManager final : public platform::AppOpenAdListener,
                               public std::enable_shared_from_this<AppOpenAdManager> {
public:
    // The run's manager, made (with tierIndex 1) on the first call. Main thread.
    static AppOpenAdManager& Instance(eng::Engine& engine);

    // Made by Instance; `log` must outlive it.
    explicit AppOpenAdManager(eng::Log& log);
    AppOpenAdManager(const AppOpenAdManager&) = delete;
    AppOpenAdManager& operator=(const AppOpenAdManager&) = delete;

    // The three ad units, tried in this order (deployment settings: never logged).
    std::string ID_TIER_1;
    std::string ID_TIER_2;
    std::string ID_TIER_3;
    // Show an ad once the first ad of the run has loaded / when the application resumes.
    bool ConfigOpenApp = true;
    bool ConfigResumeApp = true;
    // True while one of AdsManager's full-screen ads is up, so coming back from it
    // shows no app-open ad.
    SharedValue<bool> ResumeFromAds{false};

    SharedValue<platform::AppOpenAd> ad;  // the loaded ad, or none
    SharedValue<int64_t> loadTime{0};     // when `ad` finished loading (epoch seconds, UTC)
    SharedValue<bool> isShowingAd{false};
    SharedValue<bool> showFirstOpen{false};  // the open-time ad was shown in this run
    SharedValue<int> tierIndex{1};           // the ad unit to request next: 1, 2 or 3

    // The launcher hands over the service, the wall clock the ad's age is read on and
    // the ad-unit ids; both must stay alive until detach.
    void attach(platform::AppOpenAdService& service, const eng::WallClock& clock, const std::string& tier1,
                const std::string& tier2, const std::string& tier3);
    // No request or callback reaches the service after this.
    void detach();

    // True when an ad is loaded and fewer than 4 hours have passed since it loaded.
    bool IsAdAvailable() const;
    void LoadAd() { LoadAOA(); }
    // Requests an ad of the tier in tierIndex; a failed tier moves on to the next,
    // and after the third the requests stop until something calls this again.
    void LoadAOA();
    // Shows the loaded ad unless there is none that is still good or one is showing.
    void ShowAdIfAvailable();

    // --- the shown ad's callbacks (service thread) ----------------------------------
    void onAdPresented() override;
    void onAdFailedToPresent(const platform::AdError& error) override;
    void onAdDismissed() override;
    void onAdImpressionRecorded() override;
    void onAdPaid(const platform::AdValue& value) override;

private:
    void onLoaded(const platform::AppOpenLoadResult& result);
    const std::string& unitOfTier(int tier) const;

    eng::Log& log_;
    SharedValue<platform::AppOpenAdService*> service_{nullptr};
    SharedValue<const eng::WallClock*> clock_{nullptr};
};

}  // namespace game
