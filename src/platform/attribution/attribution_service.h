#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Who mediated an ad, as the attribution service names it.
enum class MediationNetwork {
    AdMediationService,  // the game's ad-mediation service (platform::AdMediationService)
    SelfMediated,
    Custom,
};

// "ad_mediation_service", "self_mediated", "custom".
std::string_view mediationNetworkName(MediationNetwork network);

// One ad impression's revenue as the attribution service takes it.
struct AdRevenueRecord {
    std::string monetizationNetwork;  // the network that served the ad
    MediationNetwork mediationNetwork = MediationNetwork::AdMediationService;
    double revenue = 0.0;
    std::string currency = "USD";
    std::vector<std::pair<std::string, std::string>> additionalParameters;  // in order
};

// The outside attribution service as the game sees it. Every call is safe from any
// thread. The app registers its implementation with the engine
// (engine.setService<platform::AttributionService>(...)) and keeps it alive for
// longer than the engine.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    // The frame loop's real time (seconds) once a frame; a service that keeps time of
    // its own ignores it.
    virtual void tick(double /*now*/) {}

    // Starts the service with the developer key and app id (deployment settings,
    // never logged or recorded).
    virtual void start(const std::string& devKey, const std::string& appId) = 0;
    // Starts the ad-revenue module; revenue logged before it started is dropped.
    virtual void startAdRevenue() = 0;
    virtual void logAdRevenue(const AdRevenueRecord& record) = 0;
};

}  // namespace platform
