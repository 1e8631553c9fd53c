#include "app/session.h"

#include "app/scenes.h"
#include "engine/log/log_text.h"
#include "game/levels/duel_nicknames.h"
#include "game/scenes/game_setup.h"
#include "platform/network/network_reachability.h"

namespace app {

namespace {

eng::EngineConfig configFor(const AppOptions& options) {
    eng::EngineConfig config;
    config.seed = options.seed;
    config.fixedFrameTime = Session::kFrameTime;
    return config;
}

}  // namespace

std::filesystem::path assetsFor(const AppOptions& options) {
#ifdef MF_SOURCE_ASSETS_DIR
    if (options.assetsDir.empty()) return MF_SOURCE_ASSETS_DIR;
#endif
    return options.assetsDir;
}

Session::Session(const AppOptions& options, const std::filesystem::path& dataDir, eng::Log& log)
    : mode_(options.mode),
      store_(dataDir.empty() ? eng::SettingsStore::openInMemory(log) : eng::SettingsStore::open(dataDir, log)),
      engine_(std::make_unique<eng::Engine>(configFor(options), log, store_.get())) {
    // Scripts, the bot, the balance lab and a recorded play must run the same on every
    // machine: they see a network.
    const bool recording = !options.record.empty();
    const bool reproducible = options.mode == RunMode::Script || options.mode == RunMode::Autoplay ||
                              options.mode == RunMode::Balance || recording;
    engine_->setService(&platform::reachabilityForRun(options.offline, reproducible));
    const std::filesystem::path assets = assetsFor(options);
    log.info("assets: " + eng::shownText(assets.string(), eng::kShownPathLimit));
    nicknames_ = game::readDuelNicknames(assets / game::kDuelNicknamesFile, log);
    engine_->setService(&nicknames_);
    eng::WallClock* wallClock = &systemClock_;
    if (options.mode != RunMode::Windowed || recording) {
        // A recorded play starts at the system's local time and then runs on the frames, as
        // its replay will.
        const eng::CivilTime start = recording ? systemClock_.now().local : eng::SettableWallClock::kStart;
        settableClock_ = std::make_unique<eng::SettableWallClock>(engine_->time(), start);
        engine_->setService<eng::SettableWallClock>(settableClock_.get());
        wallClock = settableClock_.get();
    }
    engine_->setService<eng::WallClock>(wallClock);
    engine_->setService<eng::StepRate>(&stepRate_);
    platform::ServicesConfig servicesConfig =
        dataDir.empty() ? platform::defaultServicesConfig({}) : platform::loadServicesConfig(dataDir, log);
    services_ = std::make_unique<platform::LocalServices>(std::move(servicesConfig), options.seed, dataDir, *wallClock,
                                                          adOutcomes_, log);
    services_->registerWith(*engine_);
    context_.noAds = options.noAds;
    if (options.level) context_.hackLevelOnce = *options.level - 1;
    game::setUpGame(*engine_, context_, tuning_, assets);
    // Other hero tables to try (mergefront balance --tuning DIR); the scenes read
    // them when they build their templates.
    if (!options.tuningDir.empty()) tuning_.load(options.tuningDir, log);
    registerScenes(*engine_);
}

void Session::start() { engine_->loadSceneNow(startSceneFor(mode_)); }

bool Session::finish() { return !store_->dirty() || store_->commit(); }

}  // namespace app
