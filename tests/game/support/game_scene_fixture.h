#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/input/pointer.h"
#include "engine/log/log.h"
#include "engine/settings/settings_store.h"
#include "engine/time/wall_clock.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "game/board/board_format.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/hero_kinds.h"
#include "game/core/player_controller.h"
#include "game/core/scene_names.h"
#include "game/scenes/game_setup.h"
#include "game/scenes/tuning.h"
#include "platform/ads/ad_outcomes.h"
#include "platform/ads/local_mediation_service.h"

// Boots the real "SceneGame" headless on an in-memory store and drives it through
// the pointer and the buttons, as a player would.
class GameSceneTest : public ::testing::Test {
protected:
    GameSceneTest() {
        log.setEchoToStderr(false);
        log.startCapture();
        store = eng::SettingsStore::openInMemory(log);
        engine = std::make_unique<eng::Engine>(eng::EngineConfig{}, log, store.get());
        wallClock = std::make_unique<eng::SettableWallClock>(engine->time());
        engine->setService<eng::WallClock>(wallClock.get());
        engine->setService<eng::SettableWallClock>(wallClock.get());
        ads = std::make_unique<platform::LocalMediationService>(platform::LocalAdsOptions{}, adOutcomes, log);
        engine->setService<platform::ScriptedAdOutcomes>(&adOutcomes);
        engine->setService<platform::AdMediationService>(ads.get());
        engine->setService<platform::LocalMediationService>(ads.get());
        game::setUpGame(*engine, context, tuning, MF_ASSETS_DIR);
    }

    ~GameSceneTest() override {
        engine.reset();
        ads.reset();
    }

    // Loads the game scene and runs its first second (start-up, queued saves, the
    // ad service's first loads).
    void boot() {
        engine->loadSceneNow(game::kSceneGame);
        engine->runFor(1.0);
    }

    game::GameManager& gm() {
        game::GameManager* g = context.gameManager.get();
        if (g == nullptr) throw std::runtime_error("no GameManager");
        return *g;
    }

    eng::SettingsStore& prefs() { return *store; }

    // Clicks a visible button the way the pointer would.
    void press(const std::string& name) {
        eng::ObjectRef b = engine->find(name);
        ASSERT_TRUE(b) << "no active button " << name;
        ASSERT_TRUE(engine->ui().click(*b.get())) << name << " is not clickable";
        engine->runFrame();
    }

    std::string text(const std::string& name) {
        eng::ObjectRef o = engine->find(name);
        auto* t = o ? o->getComponent<eng::UiText>() : nullptr;
        return t != nullptr ? t->text : "<no text " + name + ">";
    }

    glm::vec2 screenOf(glm::vec3 world) {
        const glm::vec3 s = engine->mainCamera()->worldToScreen(world);
        return {s.x, s.y};
    }

    glm::vec3 cellPoint(int column, int row) {
        eng::ObjectRef cell = engine->find("Ground (" + std::to_string(column) + "," + std::to_string(row) + ")");
        const glm::vec3 p = cell ? cell->position() : glm::vec3(0.0f);
        return {p.x, 0.77f, p.z};
    }

    // Presses on one world point, drags over some frames to another and releases.
    void dragWorld(glm::vec3 from, glm::vec3 to, int steps = 12) {
        eng::Pointer& pointer = engine->pointer();
        pointer.feedDown(screenOf(from));
        engine->runFrame();
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            pointer.feedMove(screenOf(from + (to - from) * t));
            engine->runFrame();
        }
        engine->runFrames(2);  // let the hero settle over its target
        pointer.feedUp(screenOf(to));
        engine->runFrames(2);
    }

    // Picks the hero on the first cell and carries it to the second, the finger ending
    // on that cell's ground as it is drawn (the cell under the finger takes the hero).
    void dragCell(int c0, int r0, int c1, int r1) {
        const glm::vec3 to = cellPoint(c1, r1);
        dragWorld(cellPoint(c0, r0), {to.x, 0.0f, to.z});
    }

    // Heroes on the board, as "column,row,kind,level" records of the live objects.
    std::string boardText() {
        std::string out;
        for (const eng::ObjectRef& h : gm().listAllPlayer) {
            auto* pc = h ? h->getComponent<game::PlayerController>() : nullptr;
            if (pc == nullptr) continue;
            if (!out.empty()) out += "_";
            out += std::to_string(pc->indexColumn) + "," + std::to_string(pc->indexRow) + "," +
                   game::kindWord(pc->typePlayer) + "," + std::to_string(pc->indexLevel);
        }
        return out;
    }

    eng::Log log;
    std::unique_ptr<eng::SettingsStore> store;
    platform::ScriptedAdOutcomes adOutcomes;  // how the next rewarded videos end
    std::unique_ptr<platform::LocalMediationService> ads;
    game::GameContext context;
    game::Tuning tuning;
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<eng::SettableWallClock> wallClock;  // starts at SettableWallClock::kStart
};
