#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/ui_text.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/scenes/reward_table.h"
#include "game/services/ads_manager.h"
#include "game/services/app_open_ad_manager.h"
#include "platform/ads/ad_outcomes.h"
#include "platform/ads/local_mediation_service.h"

// A bare engine for the ad, unlock and offer pieces: an in-memory settings store,
// a game context, and on demand a GameManager that never runs its start-up (only
// the fields these pieces use), the local ad service and an AdsManager.
class AdsUnitTest : public ::testing::Test {
protected:
    AdsUnitTest() {
        log.setEchoToStderr(false);
        log.startCapture();
        store = eng::SettingsStore::openInMemory(log);
        engine = std::make_unique<eng::Engine>(eng::EngineConfig{}, log, store.get());
        ctx.rewards = &game::gameRewardTable();
        engine->setService(&ctx);
    }

    // The engine goes first: its teardown still talks to the ad service.
    ~AdsUnitTest() override { engine.reset(); }

    eng::SettingsStore& prefs() { return *store; }

    // A board of 15 cells in the game's cell order, hero templates for every kind
    // and level, and a header coin text; published as the scene's GameManager.
    game::GameManager& makeGameManager(int64_t coins = 0) {
        eng::ObjectRef object = engine->createObject("GameManager");
        auto& gm = object->addComponent<game::GameManager>();
        gm.setEnabled(false);  // its scene start-up is not under test here
        gm.coinGame = coins;
        gm.GameGrid.assign(5, std::vector<eng::ObjectRef>(3));
        for (int row = 0; row < 3; ++row) {
            for (int column : {2, 1, 3, 0, 4}) {
                gm.listPosContainerPlayer.push_back({column, row});
                gm.GameGrid[static_cast<size_t>(column)][static_cast<size_t>(row)] =
                    engine->createObject("Cell " + std::to_string(column) + "," + std::to_string(row));
            }
        }
        const char* kinds[] = {"PlayerNear_", "PlayerFar_", "PlayerPhep_"};
        std::vector<eng::ObjectRef>* lists[] = {&gm.listPlayerNear, &gm.listPlayerFar, &gm.listPlayerPhep};
        for (int k = 0; k < 3; ++k) {
            for (int level = 0; level < 10; ++level) {
                lists[k]->push_back(engine->createTemplate(kinds[k] + std::to_string(level)));
            }
        }
        eng::ObjectRef coinText = engine->createObject("Coin_Txt");
        gm.Coin_Txt = coinText->addComponent<eng::UiText>().refAs<eng::UiText>();
        gm.MainPanel = engine->createObject("MainPanel");
        ctx.gameManager = gm.refAs<game::GameManager>();
        return gm;
    }

    // The local ad service registered with the engine, and the AdsManager using it;
    // runs the frames that start the service and load every kind of ad.
    game::AdsManager& makeAds(platform::LocalAdsOptions options = {}) {
        service = std::make_unique<platform::LocalMediationService>(options, outcomes, log);
        engine->setService<platform::AdMediationService>(service.get());
        eng::ObjectRef object = engine->createObject("AdsManager");
        auto& ads = object->addComponent<game::AdsManager>();
        engine->runFor(1.0);
        return ads;
    }

    game::AdsManager& ads() {
        game::AdsManager* a = ctx.adsManager.get();
        if (a == nullptr) throw std::runtime_error("no AdsManager");
        return *a;
    }

    // The flag AdsManager holds while one of its full-screen ads is up.
    bool resumeFromAds() { return game::AppOpenAdManager::Instance(*engine).ResumeFromAds.load(); }

    // Frames until a full-screen ad left the screen and what its callbacks queued ran.
    void watchToTheEnd() {
        for (int i = 0; i < 600 && service->screenState().onScreen != platform::AdOnScreen::None; ++i) {
            engine->runFrame();
        }
        engine->runFrames(2);
    }

    // Frames until the service has a rewarded video ready (it reloads after each one).
    void waitForVideo() {
        for (int i = 0; i < 600 && !service->isRewardedVideoAvailable(); ++i) engine->runFrame();
    }

    std::string coinText() {
        game::GameManager* gm = ctx.gameManager.get();
        return gm != nullptr && gm->Coin_Txt ? gm->Coin_Txt->text : "<none>";
    }

    eng::Log log;
    std::unique_ptr<eng::SettingsStore> store;
    platform::ScriptedAdOutcomes outcomes;
    std::unique_ptr<platform::LocalMediationService> service;
    game::GameContext ctx;
    std::unique_ptr<eng::Engine> engine;
};
