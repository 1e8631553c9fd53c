/*
 * Gates each named event on the analytics-ready flag, then logs it before looking up the service,
 * so the log line appears even when no service is registered.
 */
#include "game/services/game_events.h"

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "game/core/game_context.h"
#include "platform/analytics/analytics_service.h"

namespace game {

void sendGameEvent(const eng::Engine& engine, const std::string& name) {
    if (!GameContext::of(engine).constance.IS_COMPLETE_ANALYTICS.load()) return;
    engine.log().info("Analytics event: " + name);
    if (platform::AnalyticsService* service = engine.service<platform::AnalyticsService>()) service->logEvent(name);
}

}  // namespace game
