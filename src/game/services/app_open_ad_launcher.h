#pragma once

#include <string>

#include "engine/core/component.h"

namespace game {

// Starts the app-open ad service and shows an app-open ad when the application comes
// back from the background. The first launcher of the run becomes
// GameContext::appOpenAdLauncher and survives scene loads; a later copy (the splash
// loaded again) removes its own object as it wakes.
//
// It attaches the run's AppOpenAdManager to the services it finds (the engine's
// platform::AppOpenAdService and eng::WallClock) and detaches it when it goes.
class AppOpenAdLauncher : public eng::Cloneable<AppOpenAdLauncher> {
public:
    // Scene-set from the services settings: the app-open ad units, tier 1 to 3
    // (never logged).
    std::string ID_TIER_1;
    std::string ID_TIER_2;
    std::string ID_TIER_3;

    void awake() override;
    void onApplicationPause(bool paused) override;
    void onDestroy() override;

    // True for a copy that found another launcher live and is removing itself.
    bool isDuplicate() const { return duplicate_; }

private:
    bool duplicate_ = false;
    bool attached_ = false;
};

}  // namespace game
