/*
 * Keeps at most one app-open ad in hand and moves it through request, display and replacement.
 * LoadAOA asks the service for the current tier and onLoaded takes the answer, either stepping to
 * the next tier or storing the ad and perhaps showing it. A dismissal or a failed presentation
 * empties the slot and requests again. attach must come first, because a null service_ or clock_
 * turns loads, shows and late answers into no-ops.
 */
#include "game/services/app_open_ad_manager.h"

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/log/log_text.h"
#include "engine/time/wall_clock.h"
#include "game/core/game_context.h"

namespace game {

namespace {

constexpr int kTierCount = 3;
constexpr double kAdLifetimeHours = 4.0;

}  // namespace

AppOpenAdManager& AppOpenAdManager::Instance(eng::Engine& engine) {
    GameContext& ctx = GameContext::of(engine);
    // Shared ownership matters here: LoadAOA uses weak_from_this, which yields an empty pointer
    // for an object no shared_ptr owns, and every load answer would then be dropped.
    if (!ctx.appOpenAdManager) ctx.appOpenAdManager = std::make_shared<AppOpenAdManager>(engine.log());
    return *ctx.appOpenAdManager;
}

AppOpenAdManager::AppOpenAdManager(eng::Log& log) : log_(log) {}

void AppOpenAdManager::attach(platform::AppOpenAdService& service, const eng::WallClock& clock,
                              const std::string& tier1, const std::string& tier2, const std::string& tier3) {
    ID_TIER_1 = tier1;
    ID_TIER_2 = tier2;
    ID_TIER_3 = tier3;
    clock_ = &clock;
    // Stored last, since LoadAOA takes a non-null service_ as its go-ahead and by then needs the
    // ids and clock in place.
    service_ = &service;
}

void AppOpenAdManager::detach() {
    // The exchange hands the pointer to one caller, so a repeated detach finds null and removes
    // nothing twice.
    platform::AppOpenAdService* service = service_.exchange(nullptr);
    if (service != nullptr) service->removeListener(this);
    clock_ = nullptr;
}

const std::string& AppOpenAdManager::unitOfTier(int tier) const {
    if (tier == 2) return ID_TIER_2;
    if (tier == 3) return ID_TIER_3;
    return ID_TIER_1;
}

bool AppOpenAdManager::IsAdAvailable() const {
    const eng::WallClock* clock = clock_.load();
    if (!ad.load() || clock == nullptr) return false;
    // An age of 14399 seconds still passes, while 14400 gives exactly 4.0 hours and counts as
    // expired.
    const double hours = static_cast<double>(clock->now().epochSeconds - loadTime.load()) / 3600.0;
    return hours < kAdLifetimeHours;
}

void AppOpenAdManager::LoadAOA() {
    platform::AppOpenAdService* service = service_.load();
    if (service == nullptr) return;
    const int tier = tierIndex.load();
    log_.info("Start request Open App Ads Tier " + std::to_string(tier));
    // The answer comes on the service's thread; a manager gone by then hears nothing.
    const std::weak_ptr<AppOpenAdManager> self = weak_from_this();
    service->load(unitOfTier(tier), platform::ScreenOrientation::Portrait, platform::AdRequest{},
                  [self](const platform::AppOpenLoadResult& result) {
                      if (const std::shared_ptr<AppOpenAdManager> manager = self.lock()) manager->onLoaded(result);
                  });
}

void AppOpenAdManager::onLoaded(const platform::AppOpenLoadResult& result) {
    const eng::WallClock* clock = clock_.load();
    if (service_.load() == nullptr || clock == nullptr) return;  // detached meanwhile
    if (!result.ad) {
        const std::string reason = result.error ? result.error->description : std::string("none given");
        const int tier = tierIndex.load();
        log_.info("Failed to load the ad. (reason: " + eng::shownText(reason) + "), tier " + std::to_string(tier));
        // Failures at tiers 1 and 2 request 2 and 3; a failure at 3 gives 4 > 3, which resets to 1
        // and ends the chain.
        if (tier + 1 > kTierCount) {
            tierIndex = 1;  // no further request until something asks again
            return;
        }
        tierIndex = tier + 1;
        LoadAOA();
        return;
    }
    // The time goes first, so a reader that sees the new ad sees its age too.
    loadTime = clock->now().epochSeconds;
    ad = result.ad;
    tierIndex = 1;
    // Once showFirstOpen is set, ads loaded later, such as a replacement after a dismissal, wait
    // for an outside call to ShowAdIfAvailable.
    if (!showFirstOpen.load() && ConfigOpenApp) {
        ShowAdIfAvailable();
        showFirstOpen = true;
    }
}

void AppOpenAdManager::ShowAdIfAvailable() {
    platform::AppOpenAdService* service = service_.load();
    if (service == nullptr || !IsAdAvailable() || isShowingAd.load()) return;
    service->show(ad.load(), this);
}

void AppOpenAdManager::onAdDismissed() {
    log_.info("Closed app open ad");
    // Emptied before the new request, so IsAdAvailable stays false until the replacement arrives
    // and the used ad is not offered again.
    ad = platform::AppOpenAd{};
    isShowingAd = false;
    LoadAOA();
}

void AppOpenAdManager::onAdFailedToPresent(const platform::AdError& error) {
    log_.info("Failed to present the ad (reason: " + eng::shownText(error.description) + ")");
    ad = platform::AppOpenAd{};
    LoadAOA();
}

void AppOpenAdManager::onAdPresented() {
    log_.info("Displayed app open ad");
    isShowingAd = true;
}

void AppOpenAdManager::onAdImpressionRecorded() { log_.info("Recorded ad impression"); }

// The line reads exactly so, with no closing parenthesis: log readers match on it.
void AppOpenAdManager::onAdPaid(const platform::AdValue& value) {
    log_.info("Received paid event. (currency: " + eng::shownText(value.currencyCode) +
              ", value: " + std::to_string(value.valueMicros));
}

}  // namespace game
