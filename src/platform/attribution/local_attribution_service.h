#pragma once

#include <filesystem>
#include <mutex>

#include "platform/attribution/attribution_service.h"
#include "platform/common/record_file.h"

namespace eng {
class Log;
class WallClock;
}  // namespace eng

namespace platform {

// An attribution service that keeps its ad-revenue records on this machine: once
// the ad-revenue module is started, each record is appended at once as one JSON line
// {"time", "epochSeconds", "event": "ad_revenue", "monetizationNetwork",
// "mediationNetwork", "revenue", "currency", "parameters": {...in order}}. Starting
// logs whether a key and an app id were given, never what they are. Revenue logged
// before the module started is dropped, with one log line the first time.
class LocalAttributionService : public AttributionService {
public:
    // `clock` and `log` must outlive the service. An empty path keeps no record.
    LocalAttributionService(const std::filesystem::path& recordPath, const eng::WallClock& clock, eng::Log& log);

    void start(const std::string& devKey, const std::string& appId) override;
    void startAdRevenue() override;
    void logAdRevenue(const AdRevenueRecord& record) override;

    bool started() const;
    bool adRevenueStarted() const;

private:
    const eng::WallClock& clock_;
    eng::Log& log_;
    RecordFile record_;
    mutable std::mutex mutex_;
    bool started_ = false;
    bool adRevenue_ = false;
    bool toldDropped_ = false;
};

}  // namespace platform
