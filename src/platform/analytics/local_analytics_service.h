#pragma once

#include <filesystem>
#include <mutex>

#include "platform/analytics/analytics_service.h"
#include "platform/common/paced_callbacks.h"
#include "platform/common/record_file.h"

namespace eng {
class Log;
class WallClock;
}  // namespace eng

namespace platform {

// How the local analytics service behaves: what its dependency check finds and how
// long it takes (seconds of the clock handed to tick()).
struct LocalAnalyticsOptions {
    DependencyStatus status = DependencyStatus::Available;
    double checkSeconds = 0.3;
    std::filesystem::path recordPath;  // one JSON line per event; empty = no record
};

// An analytics service that keeps its events on this machine: the dependency check
// answers the configured status after checkSeconds, on a worker thread, during a
// tick; each event is appended at once as one JSON line {"time", "epochSeconds",
// "event", "parameters": {...in order}} with the wall clock's time. Events are kept
// whatever the check said: the game decides what it sends.
class LocalAnalyticsService : public AnalyticsService {
public:
    // `clock` and `log` must outlive the service.
    LocalAnalyticsService(LocalAnalyticsOptions options, const eng::WallClock& clock, eng::Log& log);

    void tick(double now) override { calls_.tick(now); }
    void checkAndFixDependencies(CheckCallback done) override;
    std::optional<AnalyticsApp> defaultApp() const override;
    void logEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {}) override;

    // The status and wait of checks asked for from now on.
    void setSimulation(const LocalAnalyticsOptions& options);
    size_t pendingCallbacks() const { return calls_.pending(); }

private:
    const eng::WallClock& clock_;
    RecordFile record_;
    mutable std::mutex mutex_;
    LocalAnalyticsOptions options_;
    bool available_ = false;
    PacedCallbacks calls_;  // last: its worker stops first
};

}  // namespace platform
