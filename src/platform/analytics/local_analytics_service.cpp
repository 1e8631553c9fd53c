/*
 * Answers dependency checks after a wait and writes analytics events as JSON lines. A check goes
 * through calls_ and comes back during a tick, where it can set available_, the flag defaultApp
 * reads. Logging an event ignores that flag and goes straight to record_. mutex_ guards options_
 * and available_.
 */
#include "platform/analytics/local_analytics_service.h"

#include "engine/time/wall_clock.h"

namespace platform {

namespace {

constexpr std::pair<DependencyStatus, std::string_view> kStatusNames[] = {
    {DependencyStatus::Available, "available"},
    {DependencyStatus::Unavailable, "unavailable"},
    {DependencyStatus::Missing, "missing"},
    {DependencyStatus::Disabled, "disabled"},
    {DependencyStatus::UpdateRequired, "update_required"},
};

}  // namespace

std::string_view dependencyStatusName(DependencyStatus status) {
    for (const auto& [s, name] : kStatusNames) {
        if (s == status) return name;
    }
    return "unavailable";
}

std::optional<DependencyStatus> parseDependencyStatus(std::string_view name) {
    for (const auto& [s, n] : kStatusNames) {
        if (n == name) return s;
    }
    return std::nullopt;
}

// The path is read before options is moved from, because record_ is declared ahead of options_ and
// so is initialised first.
LocalAnalyticsService::LocalAnalyticsService(LocalAnalyticsOptions options, const eng::WallClock& clock, eng::Log& log)
    : clock_(clock), record_(options.recordPath, "analytics", log), options_(std::move(options)) {}

void LocalAnalyticsService::checkAndFixDependencies(CheckCallback done) {
    std::lock_guard lock(mutex_);
    // Copied now, so a later setSimulation leaves a check under way unchanged.
    const DependencyStatus status = options_.status;
    calls_.schedule(options_.checkSeconds, [this, status, done = std::move(done)] {
        {
            // The lock ends before done runs, so done can call defaultApp without deadlocking. A
            // later failed check leaves available_ true.
            std::lock_guard lock(mutex_);
            if (status == DependencyStatus::Available) available_ = true;
        }
        nlohmann::ordered_json line = wallStamp(clock_.now());
        line["check"] = dependencyStatusName(status);
        record_.append(line);
        if (done) done(status);
    });
}

std::optional<AnalyticsApp> LocalAnalyticsService::defaultApp() const {
    std::lock_guard lock(mutex_);
    if (!available_) return std::nullopt;
    return AnalyticsApp{"[DEFAULT]"};
}

void LocalAnalyticsService::logEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::ordered_json line = wallStamp(clock_.now());
    line["event"] = name;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& p : parameters) {
        // Keeps the value's own JSON type. A repeated name keeps its first place but takes the
        // last value: a=1, b=2, a=3 gives {"a":3,"b":2}.
        std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    }
    line["parameters"] = std::move(params);
    record_.append(line);
}

void LocalAnalyticsService::setSimulation(const LocalAnalyticsOptions& options) {
    std::lock_guard lock(mutex_);
    options_.status = options.status;
    options_.checkSeconds = options.checkSeconds;
}

}  // namespace platform
