/*
 * Connects the app-open ad service and the wall clock to the run's AppOpenAdManager and asks it
 * for an ad when the app resumes. awake attaches both and starts the service, whose readiness
 * triggers the first load; onDestroy detaches them.
 */
#include "game/services/app_open_ad_launcher.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/time/wall_clock.h"
#include "game/core/game_context.h"
#include "game/core/run_singleton.h"
#include "game/services/app_open_ad_manager.h"
#include "platform/appopen/app_open_ad_service.h"

namespace game {

void AppOpenAdLauncher::awake() {
    GameContext& ctx = GameContext::of(engine());
    duplicate_ = !claimRunSingleton(*this, ctx.appOpenAdLauncher);
    if (duplicate_) return;

    auto* service = engine().service<platform::AppOpenAdService>();
    const auto* clock = engine().service<eng::WallClock>();
    if (service == nullptr || clock == nullptr) {
        engine().log().info("AppOpenAdLauncher: no app-open ad service or wall clock; app-open ads are off");
        return;
    }
    AppOpenAdManager& manager = AppOpenAdManager::Instance(engine());
    manager.attach(*service, *clock, ID_TIER_1, ID_TIER_2, ID_TIER_3);
    attached_ = true;
    // The first request goes out once the service is ready (on its thread).
    const std::weak_ptr<AppOpenAdManager> weak = manager.weak_from_this();
    // The weak pointer lets the answer arrive after the manager is gone, without keeping it alive.
    service->initialize([weak] {
        if (const std::shared_ptr<AppOpenAdManager> m = weak.lock()) m->LoadAOA();
    });
}

void AppOpenAdLauncher::onApplicationPause(bool paused) {
    if (duplicate_ || paused) return;
    AppOpenAdManager& manager = AppOpenAdManager::Instance(engine());
    // ResumeFromAds is up while AdsManager has a full-screen ad showing, so returning from that ad
    // brings no second one.
    if (manager.ConfigResumeApp && !manager.ResumeFromAds.load()) manager.ShowAdIfAvailable();
}

void AppOpenAdLauncher::onDestroy() {
    // Only the copy that attached may detach; a duplicate's removal must leave the manager
    // connected.
    if (!attached_) return;
    AppOpenAdManager::Instance(engine()).detach();
    attached_ = false;
}

}  // namespace game
