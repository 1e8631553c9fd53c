#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// What the analytics service's dependency check found. Only Available lets the game
// report events; each other value says why not.
enum class DependencyStatus { Available, Unavailable, Missing, Disabled, UpdateRequired };

// "available", "unavailable", "missing", "disabled", "update_required".
std::string_view dependencyStatusName(DependencyStatus status);
std::optional<DependencyStatus> parseDependencyStatus(std::string_view name);

// The service's default application object, handed out once the check said Available.
struct AnalyticsApp {
    std::string name;
};

// One event parameter: a name and a text, whole number or number value.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, long long, double> value;
};

// The outside analytics service as the game sees it. Every call is safe from any
// thread, including from inside a callback. The app registers its implementation
// with the engine (engine.setService<platform::AnalyticsService>(...)) and keeps it
// alive for longer than the engine.
class AnalyticsService {
public:
    using CheckCallback = std::function<void(DependencyStatus)>;

    virtual ~AnalyticsService() = default;

    // The frame loop's real time (seconds) once a frame; a service that keeps time of
    // its own ignores it.
    virtual void tick(double /*now*/) {}

    // Checks, and where it can fixes, what the service needs; `done` runs later, on
    // the service's thread, with the result.
    virtual void checkAndFixDependencies(CheckCallback done) = 0;
    // The default application object, once a check said Available; none before.
    virtual std::optional<AnalyticsApp> defaultApp() const = 0;
    // Reports an event by name, with its parameters in order (none is fine).
    virtual void logEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {}) = 0;
};

}  // namespace platform
