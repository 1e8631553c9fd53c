#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Why the ad-quality service could not start.
enum class AdQualityInitError { Internal, InvalidKey, AlreadyStarted };

// "internal", "invalid_key", "already_started".
std::string_view adQualityInitErrorName(AdQualityInitError error);

// Start-up callbacks of the ad-quality service, on its own thread.
class AdQualityInitListener {
public:
    virtual ~AdQualityInitListener() = default;
    virtual void adQualitySdkInitSuccess() = 0;
    virtual void adQualitySdkInitFailed(AdQualityInitError error, const std::string& message) = 0;
};

enum class DeviceIdType { None, Gaid };
enum class AdQualityLogLevel { None, Error, Warning, Info, Verbose };

// The start-up configuration the game hands over with the app key.
struct AdQualityConfig {
    std::optional<std::string> userId;
    bool testMode = false;
    bool coppa = false;  // child-directed
    DeviceIdType deviceIdType = DeviceIdType::None;
    std::optional<std::string> initializationSource;
    AdQualityLogLevel logLevel = AdQualityLogLevel::Info;
};

enum class AdQualityMediationNetwork { SelfMediated, Other };
enum class AdQualityAdType { RewardedVideo, Interstitial, Banner, AppOpen };

// One impression's revenue as the game reports it to the ad-quality service.
struct AdQualityRevenue {
    double revenue = 0.0;
    std::optional<std::string> placement;
    AdQualityMediationNetwork mediationNetwork = AdQualityMediationNetwork::SelfMediated;
    AdQualityAdType adType = AdQualityAdType::RewardedVideo;
};

// The outside ad-quality monitoring service as the game sees it. Every call is safe
// from any thread. The app registers its implementation with the engine
// (engine.setService<platform::AdQualityService>(...)) and keeps it alive for longer
// than the engine.
class AdQualityService {
public:
    virtual ~AdQualityService() = default;

    // The frame loop's real time (seconds) once a frame.
    virtual void tick(double /*now*/) {}

    // Starts monitoring with the ad-mediation app key (never logged or recorded); the
    // listener hears how it went. It must stay alive until then.
    virtual void initialize(const std::string& appKey, const AdQualityConfig& config,
                            AdQualityInitListener* listener) = 0;
    virtual void sendCustomMediationRevenue(const AdQualityRevenue& revenue) = 0;
};

}  // namespace platform
