#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/sandbox/sandbox_scene.h"
#include "app/scenes.h"
#include "app/script/script_runner.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/settings/settings_store.h"
#include "engine/time/wall_clock.h"
#include "platform/ads/ad_outcomes.h"

// The start scene running in an engine with an in-memory store, a scripted ad queue
// and a settable wall clock, as the program sets it up, plus a script runner printing
// into `out`.
class SandboxTest : public ::testing::Test {
protected:
    SandboxTest() {
        engine.setService<platform::ScriptedAdOutcomes>(&ads);
        engine.setService<eng::WallClock>(&wallClock);
        engine.setService<eng::SettableWallClock>(&wallClock);
        app::registerScenes(engine);
        engine.loadSceneNow(app::kSandboxScene);
    }

    static eng::Log& quiet(eng::Log& log) {
        log.setEchoToStderr(false);
        log.startCapture();
        return log;
    }

    std::optional<app::script::ScriptError> run(const std::string& text) { return runner.runText(text); }

    eng::SceneObject& object(const std::string& name) {
        eng::SceneObject* found = nullptr;
        engine.forEachObject([&](eng::SceneObject& o) {
            if (found == nullptr && o.name() == name) found = &o;
        });
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    eng::Log log;
    std::unique_ptr<eng::SettingsStore> store = eng::SettingsStore::openInMemory(quiet(log));
    platform::ScriptedAdOutcomes ads;
    eng::Engine engine{eng::EngineConfig{}, log, store.get()};
    eng::SettableWallClock wallClock{engine.time()};
    std::ostringstream out;
    app::script::ScriptRunner runner{engine, out};
};
