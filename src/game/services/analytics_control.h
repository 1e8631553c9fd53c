#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "platform/analytics/analytics_service.h"

namespace game {

// Starts the analytics service for the run. On start it asks the service to check,
// and where it can fix, its dependencies; the answer comes later on the service's
// thread. Anything but "available" writes an error line naming the status and the
// readiness flag stays down: no game event is sent this run. "Available" keeps the
// service's default application object and raises ConstanceGame::IS_COMPLETE_ANALYTICS.
//
// One per run: the first copy is kept across scene loads (GameContext::analyticsControl)
// and every later copy removes itself without asking again.
class AnalyticsControl : public eng::Cloneable<AnalyticsControl> {
public:
    AnalyticsControl() = default;
    // A copy (a spawned duplicate) starts without the first one's answer.
    AnalyticsControl(const AnalyticsControl& other);
    AnalyticsControl& operator=(const AnalyticsControl&) = delete;

    void awake() override;
    void start() override;

    // The service's default application object, once the check said available.
    std::optional<platform::AnalyticsApp> app() const;

private:
    // Written once on the service's thread before `ready` goes up; read only after.
    struct Answer {
        std::optional<platform::AnalyticsApp> app;
        std::atomic<bool> ready{false};
    };

    std::shared_ptr<Answer> answer_ = std::make_shared<Answer>();
    bool duplicate_ = false;
};

}  // namespace game
