#include "game/services/analytics_control.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "game/core/game_context.h"
#include "game/core/run_singleton.h"

namespace game {

AnalyticsControl::AnalyticsControl(const AnalyticsControl& other) : Cloneable(other) {}

void AnalyticsControl::awake() {
    // The run's analytics starts (or is starting) with the first one.
    duplicate_ = !claimRunSingleton(*this, GameContext::of(engine()).analyticsControl);
}

void AnalyticsControl::start() {
    if (duplicate_) return;
    platform::AnalyticsService* service = engine().service<platform::AnalyticsService>();
    if (service == nullptr) {
        engine().log().info("AnalyticsControl: no analytics service is registered; no game events this run");
        return;
    }
    // The answer may come on the service's thread: it touches only what outlives the
    // service (the log, the run's context) and the shared answer, never this component.
    eng::Log& log = engine().log();
    std::atomic<bool>& flag = GameContext::of(engine()).constance.IS_COMPLETE_ANALYTICS;
    service->checkAndFixDependencies([&log, &flag, service, answer = answer_](platform::DependencyStatus status) {
        if (status != platform::DependencyStatus::Available) {
            log.error("AnalyticsControl: the analytics service cannot be used (status " +
                      std::string(platform::dependencyStatusName(status)) + "); no game events this run");
            return;
        }
        if (answer->ready.load(std::memory_order_acquire)) return;  // answered once already
        answer->app = service->defaultApp();
        answer->ready.store(true, std::memory_order_release);
        flag.store(true);
    });
}

std::optional<platform::AnalyticsApp> AnalyticsControl::app() const {
    if (!answer_->ready.load(std::memory_order_acquire)) return std::nullopt;
    return answer_->app;
}

}  // namespace game
