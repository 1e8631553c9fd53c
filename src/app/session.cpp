#include "app/session.h"

#include "app/scenes.h"
#include "engine/log/log_text.h"
#include "game/levels/duel_nicknames.h"
#include "game/scenes/game_setup.h"
#include "platform/network/network_reachability.h"

namespace app {

namespace {

// The folder runApp found and checked; a session made directly (tests, benchmarks) reads
// the source tree's.
std::filesystem::path assetsFor(const AppOptions& options) {
#ifdef MF_SOURCE_ASSETS_DIR
    if (options.assetsDir.empty()) return MF_SOURCE_ASSETS_DIR;
#endif
    return options.assetsDir;
}

eng::EngineConfig configFor(const AppOptions& options) {
    eng::EngineConfig config;
    config.seed = options.seed;
    config.fixedFrameTime = Session::kFrameTime;
    return config;
}

}  // namespace

Session::Session(const AppOptions& options, const std::filesystem::path& dataDir, eng::Log& log)
    : mode_(options.mode),
      store_(eng::SettingsStore::open(dataDir, log)),
      engine_(std::make_unique<eng::Engine>(configFor(options), log, store_.get())) {
    // Scripts and the bot must print the same on every machine: they see a network.
    const bool reproducible = options.mode == RunMode::Script || options.mode == RunMode::Autoplay;
    engine_->setService(&platform::reachabilityForRun(options.offline, reproducible));
    const std::filesystem::path assets = assetsFor(options);
    log.info("assets: " + eng::shownText(assets.string(), eng::kShownPathLimit));
    engine_->setService(&game::processDuelNicknames(assets, log));
    eng::WallClock* wallClock = &systemClock_;
    if (options.mode != RunMode::Windowed) {
        settableClock_ = std::make_unique<eng::SettableWallClock>(engine_->time());
        engine_->setService<eng::SettableWallClock>(settableClock_.get());
        wallClock = settableClock_.get();
    }
    engine_->setService<eng::WallClock>(wallClock);
    engine_->setService<eng::StepRate>(&stepRate_);
    services_ = std::make_unique<platform::LocalServices>(platform::loadServicesConfig(dataDir, log), options.seed,
                                                          dataDir, *wallClock, adOutcomes_, log);
    services_->registerWith(*engine_);
    context_.noAds = options.noAds;
    if (options.level) context_.hackLevelOnce = *options.level - 1;
    game::setUpGame(*engine_, context_, tuning_, assets);
    registerScenes(*engine_);
}

void Session::start() { engine_->loadSceneNow(startSceneFor(mode_)); }

bool Session::finish() { return !store_->dirty() || store_->commit(); }

}  // namespace app
