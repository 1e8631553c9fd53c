#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/adquality/local_ad_quality_service.h"
#include "platform/ads/ad_outcomes.h"
#include "platform/ads/local_mediation_service.h"
#include "platform/analytics/local_analytics_service.h"
#include "platform/appopen/local_app_open_service.h"
#include "platform/attribution/local_attribution_service.h"
#include "platform/config/services_config.h"
#include "platform/notifications/local_notification_service.h"

namespace eng {
class Engine;
class Log;
class WallClock;
}  // namespace eng

namespace platform {

// Every local outside service of one run, made from one ServicesConfig: ad
// mediation, app-open ads, analytics, attribution, ad quality and local
// notifications, with their records in the data folder.
class LocalServices {
public:
    // `seed` is the run's: each service with draws of its own starts from it. The
    // clock, the outcomes and the log must outlive this.
    LocalServices(ServicesConfig config, uint64_t seed, const std::filesystem::path& dataDir,
                  const eng::WallClock& clock, ScriptedAdOutcomes& outcomes, eng::Log& log);
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    // Hands each service to the engine under its interface and as itself, the settings
    // (ServicesConfig, and its AdsConfig), the outcomes and this; and ticks the
    // services that keep time from the engine's frame hook (all but the ad-mediation
    // service, which the game's ad manager ticks). This must outlive the engine.
    void registerWith(eng::Engine& engine);
    // What the frame hook does: hands `now` (real seconds) to the app-open, analytics,
    // ad-quality and notification services.
    void tick(double now);

    // Changes one simulation setting while the services run (see applyServiceSetting):
    // the setting and the service it belongs to both take the new value.
    std::optional<std::string> applySetting(std::string_view path, std::string_view value);

    const ServicesConfig& config() const { return config_; }
    LocalMediationService& ads() { return *ads_; }
    LocalAppOpenService& appOpen() { return *appOpen_; }
    LocalAnalyticsService& analytics() { return *analytics_; }
    LocalAttributionService& attribution() { return *attribution_; }
    LocalAdQualityService& adQuality() { return *adQuality_; }
    LocalNotificationService& notifications() { return *notifications_; }

private:
    ServicesConfig config_;  // written only between frames (applySetting), read by the front end
    std::unique_ptr<LocalMediationService> ads_;
    std::unique_ptr<LocalAppOpenService> appOpen_;
    std::unique_ptr<LocalAnalyticsService> analytics_;
    std::unique_ptr<LocalAttributionService> attribution_;
    std::unique_ptr<LocalAdQualityService> adQuality_;
    std::unique_ptr<LocalNotificationService> notifications_;
    ScriptedAdOutcomes& outcomes_;
};

}  // namespace platform
