#include "app/session.h"

#include "game/levels/duel_nicknames.h"
#include "game/scenes/game_setup.h"
#include "platform/network/network_reachability.h"

#include "app/scenes.h"

namespace app {

namespace {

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
      adsConfig_(platform::loadAdsConfig(dataDir, log)),
      engine_(std::make_unique<eng::Engine>(configFor(options), log, store_.get())) {
    platform::LocalAdsOptions adOptions = adsConfig_.local;
    adOptions.seed = options.seed;
    ads_ = std::make_unique<platform::LocalMediationService>(adOptions, adOutcomes_, log);
    engine_->setService<platform::ScriptedAdOutcomes>(&adOutcomes_);
    engine_->setService<platform::AdsConfig>(&adsConfig_);
    engine_->setService<platform::AdMediationService>(ads_.get());
    engine_->setService<platform::LocalMediationService>(ads_.get());
    // Scripts and the bot must print the same on every machine: they see a network.
    const bool reproducible = options.mode == RunMode::Script || options.mode == RunMode::Autoplay;
    engine_->setService(&platform::reachabilityForRun(options.offline, reproducible));
    engine_->setService(&game::processDuelNicknames(MF_ASSETS_DIR, log));
    eng::WallClock* wallClock = &systemClock_;
    if (options.mode != RunMode::Windowed) {
        settableClock_ = std::make_unique<eng::SettableWallClock>(engine_->time());
        engine_->setService<eng::SettableWallClock>(settableClock_.get());
        wallClock = settableClock_.get();
    }
    engine_->setService<eng::WallClock>(wallClock);
    engine_->setService<eng::StepRate>(&stepRate_);
    context_.noAds = options.noAds;
    if (options.level) context_.hackLevelOnce = *options.level - 1;
    game::setUpGame(*engine_, context_, tuning_, MF_ASSETS_DIR);
    registerScenes(*engine_);
}

void Session::start() { engine_->loadSceneNow(startSceneFor(mode_)); }

bool Session::finish() { return !store_->dirty() || store_->commit(); }

}  // namespace app
