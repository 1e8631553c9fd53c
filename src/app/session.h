#pragma once

#include <filesystem>
#include <memory>

#include "app/command_line.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/settings/settings_store.h"
#include "engine/time/step_rate.h"
#include "engine/time/wall_clock.h"
#include "game/core/game_context.h"
#include "game/levels/duel_nicknames.h"
#include "game/scenes/tuning.h"
#include "platform/ads/ad_outcomes.h"
#include "platform/local_services/local_services.h"

namespace app {

// The assets folder of a run: the one runApp found and checked (AppOptions::assetsDir), or
// for a session made directly (tests, benchmarks) the source tree's.
std::filesystem::path assetsFor(const AppOptions& options);

// One run of the game with what it owns: the settings store in the data folder, the
// platform services and the wall clock handed to the engine, and the engine with every
// scene registered. The window reads the system's date and time; every other run a
// settable clock from SettableWallClock::kStart on, so it prints the same everywhere,
// and a recorded window (--record) one from the system's local time at its start.
// With no data folder (an empty path) nothing is kept on disk: the store lives in
// memory and the services write no records, so many sessions can run side by side.
class Session {
public:
    static constexpr double kFrameTime = 1.0 / 60.0;  // headless runs use a fixed frame

    Session(const AppOptions& options, const std::filesystem::path& dataDir, eng::Log& log);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    eng::Engine& engine() { return *engine_; }
    eng::SettingsStore& settings() { return *store_; }
    platform::ScriptedAdOutcomes& adOutcomes() { return adOutcomes_; }
    platform::LocalMediationService& ads() { return services_->ads(); }
    // Every outside service of the run (from services.json), ticked by the engine's frame hook.
    platform::LocalServices& services() { return *services_; }
    game::GameContext& game() { return context_; }

    // Builds the start scene of the run's mode at once (app/scenes.h).
    void start();
    // Saves whatever the last frame left unsaved; false (logged) when that fails.
    bool finish();

private:
    RunMode mode_;
    // Declared in the order they are needed: the engine goes first on the way out.
    std::unique_ptr<eng::SettingsStore> store_;
    platform::ScriptedAdOutcomes adOutcomes_;
    game::Tuning tuning_;
    game::DuelNicknames nicknames_;  // this run's copy: sessions share nothing they could change
    game::GameContext context_;
    eng::SystemWallClock systemClock_;
    std::unique_ptr<eng::SettableWallClock> settableClock_;  // runs on the engine's frame clock
    std::unique_ptr<platform::LocalServices> services_;      // reads the wall clock
    eng::StepRate stepRate_;                                 // a fast-forward the scene asks of the loop
    std::unique_ptr<eng::Engine> engine_;
};

}  // namespace app
