#pragma once

#include <string>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "game/core/hero_kinds.h"
#include "game/core/player_controller.h"
#include "game/support/game_scene_fixture.h"

// The real game scene loaded at a chosen level, with helpers to read the enemy side.
class LevelSceneTest : public GameSceneTest {
protected:
    // A returning player past the tutorial, on level index `level`, with one hero.
    void arrange(int level, const std::string& board = "2,2,near,2") {
        prefs().setInt("FirstGame", 1);
        prefs().setInt("Tutorial", 1);
        prefs().setInt("level", level);
        prefs().setString("mCoin", "1000");
        prefs().setString("ListContainerPlayer", board);
        prefs().setString("ListUnlockedPlayerNear", "0");
        prefs().setString("ListUnlockedPlayerFar", "0");
    }

    void bootAt(int level, const std::string& board = "2,2,near,2") {
        arrange(level, board);
        boot();
    }

    // Loads the scene again, as the result panel does for the next try.
    void reload() {
        engine->loadSceneNow(game::kSceneGame);
        engine->runFrames(2);
    }

    static game::PlayerController& unit(const eng::ObjectRef& o) {
        auto* pc = o ? o->getComponent<game::PlayerController>() : nullptr;
        if (pc == nullptr) throw std::runtime_error("not a unit");
        return *pc;
    }

    // The model's mesh name, which tells the template a unit was copied from.
    static std::string meshOf(const eng::ObjectRef& o) {
        const eng::ObjectRef body = o ? o->findChild("Body") : eng::ObjectRef();
        const auto* mesh = body ? body->getComponent<eng::MeshRenderer>() : nullptr;
        return mesh != nullptr ? mesh->mesh : "<no model>";
    }

    // The index of the spawn marker standing under a unit, or -1.
    int markerUnder(const eng::ObjectRef& o) {
        const auto& markers = gm().listPosShowEnemy;
        for (size_t k = 0; k < markers.size(); ++k) {
            const glm::vec3 m = markers[k]->position();
            const glm::vec3 p = o->position();
            if (std::abs(m.x - p.x) < 1e-4f && std::abs(m.z - p.z) < 1e-4f) return static_cast<int>(k);
        }
        return -1;
    }

    // "name kind level @marker" for every listed enemy, in list order.
    std::vector<std::string> lineUp() {
        std::vector<std::string> out;
        for (const eng::ObjectRef& e : gm().listAllEnemy) {
            const game::PlayerController& pc = unit(e);
            out.push_back(e->name() + " " + game::kindWord(pc.typePlayer) + " " + std::to_string(pc.indexLevel) + " @" +
                          std::to_string(markerUnder(e)));
        }
        return out;
    }

    std::string caption() { return gm().NameLevel_Txt ? gm().NameLevel_Txt->text : "<no caption>"; }

    bool logged(const std::string& fragment) { return log.capturedContains(fragment, eng::LogLevel::Error); }
};
