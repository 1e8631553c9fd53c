#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/settings/settings_store.h"
#include "engine/time/wall_clock.h"
#include "engine/ui/ui_system.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/scene_names.h"
#include "game/scenes/game_setup.h"
#include "game/scenes/tuning.h"
#include "platform/ads/ad_outcomes.h"
#include "platform/config/services_config.h"
#include "platform/local_services/local_services.h"
#include "support/temp_dir.h"

// The real scenes with every local outside service of a run, made from a
// services.json in a fresh data folder as the program makes them, on an in-memory
// store and a settable wall clock. Launches start at the splash.
class ServicesSceneTest : public ::testing::Test {
protected:
    ServicesSceneTest() : dir("mf-game-services") {
        log.setEchoToStderr(false);
        log.startCapture();
        store = eng::SettingsStore::openInMemory(log);
    }

    ~ServicesSceneTest() override {
        // The engine first: its teardown still talks to the services, which stop
        // their threads before the context they write into goes.
        engine.reset();
        services.reset();
        wallClock.reset();
    }

    // Makes the run with this services.json (empty: the local defaults).
    void makeRun(const std::string& servicesJson = "") {
        if (!servicesJson.empty()) std::ofstream(dir / "services.json") << servicesJson;
        engine = std::make_unique<eng::Engine>(eng::EngineConfig{}, log, store.get());
        wallClock = std::make_unique<eng::SettableWallClock>(engine->time());
        engine->setService<eng::WallClock>(wallClock.get());
        engine->setService<eng::SettableWallClock>(wallClock.get());
        services = std::make_unique<platform::LocalServices>(platform::loadServicesConfig(dir.path(), log), 1,
                                                             dir.path(), *wallClock, adOutcomes, log);
        services->registerWith(*engine);
        game::setUpGame(*engine, context, tuning, MF_ASSETS_DIR);
    }

    // A returning player past the tutorial, at this saved level, with one strong
    // melee hero that wins the first levels on its own.
    void returningPlayer(int level) {
        store->setInt("FirstGame", 1);
        store->setInt("Tutorial", 1);
        store->setInt("level", level);
        store->setString("mCoin", "1000");
        store->setString("ListContainerPlayer", "2,0,near,6");
    }

    // Loads the splash as a launch does; its start-up runs in the first frame.
    void launch() {
        engine->loadSceneNow(game::kSceneSplash);
        engine->runFrame();
    }

    // Frames until `scene` is loaded; false after `limit` seconds of game time.
    bool runUntilScene(const std::string& scene, double limit = 10.0) {
        const double end = engine->time().time() + limit;
        while (engine->activeScene() != scene && engine->time().time() < end) engine->runFrame();
        return engine->activeScene() == scene;
    }

    // Frames until the object is active in the tree; false after `limit` seconds.
    bool runUntilActive(const std::string& name, double limit) {
        const double end = engine->time().time() + limit;
        while (engine->time().time() < end) {
            eng::ObjectRef o = engine->find(name);
            if (o && o->activeInHierarchy()) return true;
            engine->runFrame();
        }
        return false;
    }

    void press(const std::string& name) {
        eng::ObjectRef b = engine->find(name);
        ASSERT_TRUE(b) << "no active button " << name;
        ASSERT_TRUE(engine->ui().click(*b.get())) << name << " is not clickable";
        engine->runFrame();
    }

    game::GameManager& gm() {
        game::GameManager* g = context.gameManager.get();
        if (g == nullptr) throw std::runtime_error("no GameManager");
        return *g;
    }

    // The lines of a record file of the data folder.
    std::vector<nlohmann::json> records(const std::string& name) const {
        std::vector<nlohmann::json> out;
        std::ifstream in(dir / name);
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    // The names of the events the analytics service received, in order.
    // The game events the analytics record holds, in order; the ad-revenue reports
    // ("ad_impression_ironsource") go out whatever the game's readiness and are left out.
    std::vector<std::string> analyticsEvents() const {
        std::vector<std::string> names;
        for (const nlohmann::json& line : records(platform::kAnalyticsRecordFile)) {
            if (!line.contains("event")) continue;
            std::string name = line["event"].get<std::string>();
            if (name != kImpressionReport) names.push_back(std::move(name));
        }
        return names;
    }
    // How many ad-revenue reports the analytics record holds.
    size_t impressionReports() const {
        size_t n = 0;
        for (const nlohmann::json& line : records(platform::kAnalyticsRecordFile)) {
            n += line.contains("event") && line["event"] == kImpressionReport ? 1 : 0;
        }
        return n;
    }
    static constexpr const char* kImpressionReport = "ad_impression_ironsource";
    // How many dependency checks the analytics service answered.
    size_t analyticsChecks() const {
        size_t n = 0;
        for (const nlohmann::json& line : records(platform::kAnalyticsRecordFile)) n += line.contains("check") ? 1 : 0;
        return n;
    }

    std::vector<eng::Log::Line> logLinesWith(std::string_view fragment) const {
        std::vector<eng::Log::Line> lines;
        for (const eng::Log::Line& l : log.captured()) {
            if (l.text.find(fragment) != std::string::npos) lines.push_back(l);
        }
        return lines;
    }

    test_support::TempDir dir;
    eng::Log log;
    std::unique_ptr<eng::SettingsStore> store;
    platform::ScriptedAdOutcomes adOutcomes;
    game::Tuning tuning;
    game::GameContext context;
    std::unique_ptr<eng::SettableWallClock> wallClock;
    std::unique_ptr<platform::LocalServices> services;
    std::unique_ptr<eng::Engine> engine;
};
