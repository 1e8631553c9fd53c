/*
 * Makes the run's local services from one settings object, publishes them to the engine and keeps
 * settings and services in step afterwards. The constructor hands each service its part of config_
 * or a record location, registerWith gives the engine raw pointers to the services and to config_,
 * and the frame hook then drives tick. Later changes go through applySetting, which updates
 * config_ first and then passes the new values to the services already running.
 */
#include "platform/local_services/local_services.h"

#include "engine/core/engine.h"
#include "platform/config/service_setting.h"

namespace platform {

namespace {

// The app-open service draws apart from the mediation service, from the same seed.
constexpr uint64_t kAppOpenSeedSalt = 0x9e3779b97f4a7c15ULL;

}  // namespace

LocalServices::LocalServices(ServicesConfig config, uint64_t seed, const std::filesystem::path& dataDir,
                             const eng::WallClock& clock, ScriptedAdOutcomes& outcomes, eng::Log& log)
    : config_(std::move(config)), outcomes_(outcomes) {
    // The seeds go in before the services are made, since the constructors below receive these
    // options. They also stay in config_, so the copy that applySetting starts from carries them.
    config_.ads.local.seed = seed;
    config_.appOpen.seed = seed ^ kAppOpenSeedSalt;
    ads_ = std::make_unique<LocalMediationService>(config_.ads.local, outcomes_, log);
    appOpen_ = std::make_unique<LocalAppOpenService>(config_.appOpen, clock, log);
    analytics_ = std::make_unique<LocalAnalyticsService>(config_.analytics, clock, log);
    // Without the dataDir test, an empty folder would leave the bare file name, which is relative
    // to the working directory.
    const std::filesystem::path attributionRecord =
        config_.records && !dataDir.empty() ? dataDir / kAttributionRecordFile : std::filesystem::path();
    attribution_ = std::make_unique<LocalAttributionService>(attributionRecord, clock, log);
    adQuality_ = std::make_unique<LocalAdQualityService>(config_.adQuality, clock, log);
    notifications_ = std::make_unique<LocalNotificationService>(dataDir, clock, log);
}

void LocalServices::registerWith(eng::Engine& engine) {
    engine.setService<LocalServices>(this);
    // These pointers lead into config_ itself, which is why applySetting assigns to it in place.
    engine.setService<ServicesConfig>(&config_);
    engine.setService<AdsConfig>(&config_.ads);
    engine.setService<ScriptedAdOutcomes>(&outcomes_);
    engine.setService<AdMediationService>(ads_.get());
    engine.setService<LocalMediationService>(ads_.get());
    engine.setService<AppOpenAdService>(appOpen_.get());
    engine.setService<LocalAppOpenService>(appOpen_.get());
    engine.setService<AnalyticsService>(analytics_.get());
    engine.setService<LocalAnalyticsService>(analytics_.get());
    engine.setService<AttributionService>(attribution_.get());
    engine.setService<LocalAttributionService>(attribution_.get());
    engine.setService<AdQualityService>(adQuality_.get());
    engine.setService<LocalAdQualityService>(adQuality_.get());
    engine.setService<NotificationService>(notifications_.get());
    engine.setService<LocalNotificationService>(notifications_.get());
    engine.addFrameHook([this](double now) { tick(now); });
}

void LocalServices::tick(double now) {
    appOpen_->tick(now);
    analytics_->tick(now);
    adQuality_->tick(now);
    notifications_->tick(now);
}

std::optional<std::string> LocalServices::applySetting(std::string_view path, std::string_view value) {
    // Editing a copy means that a refused setting returns its error with config_ and the services
    // unchanged. The attribution service gets no call below, as it was built without
    // config_.attribution.
    ServicesConfig changed = config_;
    if (auto error = applyServiceSetting(changed, path, value)) return error;
    config_ = std::move(changed);
    ads_->setSimulation(config_.ads.local);
    appOpen_->setSimulation(config_.appOpen);
    analytics_->setSimulation(config_.analytics);
    adQuality_->setSimulation(config_.adQuality);
    return std::nullopt;
}

}  // namespace platform
