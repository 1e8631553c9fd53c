#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

// One ad unit of the app-open service: its id (a deployment setting, never logged
// or recorded) and the chance in [0, 1] that a load of it fills.
struct AppOpenUnit {
    std::string id;
    double fillRate = 1.0;
};

inline constexpr int kAppOpenTiers = 3;

// How the local app-open service behaves. Durations are seconds of the clock handed
// to tick().
struct LocalAppOpenOptions {
    uint64_t seed = 1;  // of the service's own generator (fill and present draws)
    std::array<AppOpenUnit, kAppOpenTiers> tiers{
        {{"local-app-open-tier-1", 1.0}, {"local-app-open-tier-2", 1.0}, {"local-app-open-tier-3", 1.0}}};
    double presentFailRate = 0.0;  // chance that showing a good ad fails
    double initSeconds = 0.2;
    double loadSeconds = 0.5;
    double showSeconds = 5.0;   // an ad left on screen is dismissed by itself after this
    int64_t paidMicros = 1500;  // what each impression's paid event reports, in micro-dollars
    // One JSON line per event is appended here; empty = no record.
    std::filesystem::path recordPath;
};

}  // namespace platform
