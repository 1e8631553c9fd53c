#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/ui/ui_image.h"
#include "game/core/scene_names.h"
#include "game/core/sound_manager.h"
#include "game/services/ads_manager.h"
#include "game/support/game_scene_fixture.h"

// The game's outer shell, booted for real: the splash scene as a launch starts
// it, and the game scene's settings and how-to-play panels, driven through the
// buttons. Reads what was heard from the engine's audio log.
class ShellTest : public GameSceneTest {
protected:
    // Loads the splash as a launch does; its start-up runs in the first frame.
    void launch() {
        engine->loadSceneNow(game::kSceneSplash);
        engine->runFrame();
    }

    // Runs frames until the splash has opened the game scene, or gives up after `limit` seconds.
    bool runUntilGameScene(double limit = 10.0) {
        const double end = engine->time().time() + limit;
        while (engine->activeScene() != game::kSceneGame && engine->time().time() < end) engine->runFrame();
        return engine->activeScene() == game::kSceneGame;
    }

    bool active(const std::string& name) {
        eng::ObjectRef o = engine->find(name);
        return o && o->activeInHierarchy();
    }

    std::string sprite(const std::string& name) {
        eng::ObjectRef o = engine->find(name);
        auto* image = o ? o->getComponent<eng::UiImage>() : nullptr;
        return image != nullptr ? image->sprite : "<no image " + name + ">";
    }

    // Everything heard from now on is what heardSinceMark returns.
    void markSounds() { soundMark = engine->audio().startedCount(); }
    std::vector<std::string> heardSinceMark() {
        const uint64_t fresh = engine->audio().startedCount() - soundMark;
        const std::vector<eng::PlayedSound> log = engine->audio().recentlyPlayed();
        std::vector<std::string> clips;
        for (size_t i = log.size() - std::min<size_t>(fresh, log.size()); i < log.size(); ++i) {
            clips.push_back(log[i].clip);
        }
        return clips;
    }

    uint64_t soundMark = 0;
};
