#include "app/session.h"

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
      engine_(std::make_unique<eng::Engine>(configFor(options), log, store_.get())) {
    engine_->setService<platform::ScriptedAdOutcomes>(&adOutcomes_);
    registerScenes(*engine_);
}

void Session::start() { engine_->loadSceneNow(kStartScene); }

bool Session::finish() { return !store_->dirty() || store_->commit(); }

}  // namespace app
