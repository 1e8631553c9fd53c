/*
 * Writes reported ad revenue to a local record file, stamped with wall-clock time. Three flags
 * under one mutex hold the state: started_ and adRevenue_ are set by separate calls and neither
 * checks the other, so revenue is taken after startAdRevenue() alone. The JSON line is built and
 * appended after that mutex is released; RecordFile has a lock of its own.
 */
#include "platform/attribution/local_attribution_service.h"

#include "engine/log/log.h"
#include "engine/time/wall_clock.h"

namespace platform {

std::string_view mediationNetworkName(MediationNetwork network) {
    switch (network) {
        case MediationNetwork::AdMediationService:
            return "ad_mediation_service";
        case MediationNetwork::SelfMediated:
            return "self_mediated";
        case MediationNetwork::Custom:
            return "custom";
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return "custom";
}

LocalAttributionService::LocalAttributionService(const std::filesystem::path& recordPath, const eng::WallClock& clock,
                                                 eng::Log& log)
    : clock_(clock), log_(log), record_(recordPath, "attribution", log) {}

void LocalAttributionService::start(const std::string& devKey, const std::string& appId) {
    {
        std::lock_guard lock(mutex_);
        // A repeated start leaves before the log line below, so that line appears once.
        if (started_) return;
        started_ = true;
    }
    log_.info(std::string("attribution: started, developer key ") + (devKey.empty() ? "not set" : "set") + ", app id " +
              (appId.empty() ? "not set" : "set"));
}

void LocalAttributionService::startAdRevenue() {
    std::lock_guard lock(mutex_);
    adRevenue_ = true;
}

void LocalAttributionService::logAdRevenue(const AdRevenueRecord& record) {
    {
        std::lock_guard lock(mutex_);
        if (!adRevenue_) {
            // Read before it is set, under the lock, so just one caller finds it false and logs.
            const bool tell = !toldDropped_;
            toldDropped_ = true;
            if (tell) log_.info("attribution: ad revenue logged before the ad-revenue module started; dropped");
            return;
        }
    }
    nlohmann::ordered_json line = wallStamp(clock_.now());
    line["event"] = "ad_revenue";
    line["monetizationNetwork"] = record.monetizationNetwork;
    line["mediationNetwork"] = mediationNetworkName(record.mediationNetwork);
    line["revenue"] = record.revenue;
    line["currency"] = record.currency;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // A key given twice keeps its first place and takes the last value: a=1, b=2, a=3 gives {"a":
    // 3, "b": 2}.
    for (const auto& [key, value] : record.additionalParameters) params[key] = value;
    line["parameters"] = std::move(params);
    // mutex_ is not held here, so lines from two threads may land in another order than their time
    // stamps.
    record_.append(line);
}

bool LocalAttributionService::started() const {
    std::lock_guard lock(mutex_);
    return started_;
}

bool LocalAttributionService::adRevenueStarted() const {
    std::lock_guard lock(mutex_);
    return adRevenue_;
}

}  // namespace platform
