#pragma once

#include <filesystem>
#include <mutex>

#include "platform/adquality/ad_quality_service.h"
#include "platform/common/paced_callbacks.h"
#include "platform/common/record_file.h"

namespace eng {
class Log;
class WallClock;
}  // namespace eng

namespace platform {

// How the local ad-quality service behaves: whether its start-up succeeds and how
// long it takes (seconds of the clock handed to tick()).
struct LocalAdQualityOptions {
    bool initSucceeds = true;
    double initSeconds = 0.2;
    std::filesystem::path recordPath;  // one JSON line per event; empty = no record
};

// An ad-quality service that keeps its records on this machine: start-up answers
// the listener after initSeconds on a worker thread, during a tick (a failure when so
// configured, or when the app key is empty or it was started already); each revenue
// report is appended at once as one JSON line {"time", "epochSeconds", "event":
// "custom_mediation_revenue", "revenue", "placement", "mediationNetwork", "adType"}.
class LocalAdQualityService : public AdQualityService {
public:
    LocalAdQualityService(LocalAdQualityOptions options, const eng::WallClock& clock, eng::Log& log);

    void tick(double now) override { calls_.tick(now); }
    void initialize(const std::string& appKey, const AdQualityConfig& config, AdQualityInitListener* listener) override;
    void sendCustomMediationRevenue(const AdQualityRevenue& revenue) override;

    void setSimulation(const LocalAdQualityOptions& options);
    size_t pendingCallbacks() const { return calls_.pending(); }

private:
    const eng::WallClock& clock_;
    RecordFile record_;
    mutable std::mutex mutex_;
    LocalAdQualityOptions options_;
    bool started_ = false;
    PacedCallbacks calls_;  // last: its worker stops first
};

}  // namespace platform
