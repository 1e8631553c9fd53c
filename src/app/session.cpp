#include "app/session.h"

#include "game/scenes/game_setup.h"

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
    : store_(eng::SettingsStore::open(dataDir, log)),
      adsConfig_(platform::loadAdsConfig(dataDir, log)),
      engine_(std::make_unique<eng::Engine>(configFor(options), log, store_.get())) {
    platform::LocalAdsOptions adOptions = adsConfig_.local;
    adOptions.seed = options.seed;
    ads_ = std::make_unique<platform::LocalMediationService>(adOptions, adOutcomes_, log);
    engine_->setService<platform::ScriptedAdOutcomes>(&adOutcomes_);
    engine_->setService<platform::AdsConfig>(&adsConfig_);
    engine_->setService<platform::AdMediationService>(ads_.get());
    engine_->setService<platform::LocalMediationService>(ads_.get());
    context_.noAds = options.noAds;
    if (options.level) context_.hackLevelOnce = *options.level - 1;
    game::setUpGame(*engine_, context_, tuning_, MF_ASSETS_DIR);
    registerScenes(*engine_);
}

void Session::start() { engine_->loadSceneNow(kStartScene); }

bool Session::finish() { return !store_->dirty() || store_->commit(); }

}  // namespace app
