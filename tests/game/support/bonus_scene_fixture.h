#pragma once

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/line_renderer.h"
#include "game/board/link_player_control.h"
#include "game/core/hero_kinds.h"
#include "game/support/results_scene_fixture.h"

// The bonus scene reached as a player reaches it: a returning player wins
// displayed level 4 in "SceneGame", the bonus offer opens and the free button
// loads "SceneBonusLvCoin". Helpers draw lines through heroes with the pointer.
class BonusSceneTest : public ResultsSceneTest {
public:
    using Cells = std::vector<std::pair<int, int>>;

    static constexpr const char* kSavedBoard = "2,0,far,3_1,1,phep,2_4,2,near,5";
    static constexpr int64_t kWallet = 1000;
    static constexpr int64_t kEarnedBefore = 40;  // what the won level's hits paid

protected:
    // Saved level 3 (displayed 4) won with kEarnedBefore coins, the offer shown,
    // the free button pressed, and the bonus scene's first frames run.
    void enterBonus() {
        prefs().setString("ListUnlockedPlayerNear", "0,5");
        prefs().setString("ListUnlockedPlayerFar", "0,3");
        prefs().setString("ListUnlockedPlayerPhep", "0,2");
        bootAt(3, kWallet);
        prefs().setString("ListContainerPlayer", kSavedBoard);
        openPanel(gm().BonusLevelPanel, true, kEarnedBefore);
        press("PressPlayNow_Free");
        engine->runFrames(2);
        ASSERT_EQ(engine->activeScene(), game::kSceneBonus);
    }

    // The reward's own load of the bonus scene, for arranging many scenes in a row.
    void loadBonusNow() {
        engine->loadSceneNow(game::kSceneBonus);
        engine->runFrames(2);
    }

    game::LinkPlayerControl& link() {
        eng::ObjectRef o = engine->find("LinkPlayerControl");
        auto* c = o ? o->getComponent<game::LinkPlayerControl>() : nullptr;
        if (c == nullptr) throw std::runtime_error("no LinkPlayerControl");
        return *c;
    }
    eng::LineRenderer& line() { return *link().lineRenderer.get(); }

    // Presses on the hero of the first cell and rests there a moment, slides over
    // the others in order, rests and lifts, then runs one more frame.
    void drawLine(const Cells& cells, int framesPerStep = 4) {
        eng::Pointer& pointer = engine->pointer();
        pointer.feedDown(screenOf(cellPoint(cells.front().first, cells.front().second)));
        engine->runFrames(2);
        for (size_t i = 0; i + 1 < cells.size(); ++i) {
            const glm::vec3 a = cellPoint(cells[i].first, cells[i].second);
            const glm::vec3 b = cellPoint(cells[i + 1].first, cells[i + 1].second);
            for (int f = 1; f <= framesPerStep; ++f) {
                pointer.feedMove(screenOf(a + (b - a) * (static_cast<float>(f) / static_cast<float>(framesPerStep))));
                engine->runFrame();
            }
        }
        engine->runFrames(2);
        const auto& last = cells.back();
        pointer.feedUp(screenOf(cellPoint(last.first, last.second)));
        engine->runFrame();
    }

    static game::PlayerController& unit(const eng::ObjectRef& o) {
        auto* pc = o ? o->getComponent<game::PlayerController>() : nullptr;
        if (pc == nullptr) throw std::runtime_error("not a unit");
        return *pc;
    }

    // The cell a hero stands on, found from where it stands, as "c,r".
    std::string cellUnder(const eng::ObjectRef& hero) {
        for (int c = 0; c < 5; ++c) {
            for (int r = 0; r < 3; ++r) {
                const glm::vec3 p = cellPoint(c, r);
                if (std::abs(p.x - hero->position().x) < 0.05f && std::abs(p.z - hero->position().z) < 0.05f) {
                    return std::to_string(c) + "," + std::to_string(r);
                }
            }
        }
        return "off the board";
    }

    // Live heroes as "c,r kind level", in list order.
    std::vector<std::string> heroes() {
        std::vector<std::string> out;
        for (const eng::ObjectRef& h : gm().listAllPlayer) {
            if (!h) continue;
            const game::PlayerController& pc = unit(h);
            out.push_back(cellUnder(h) + " " + game::kindWord(pc.typePlayer) + " " + std::to_string(pc.indexLevel));
        }
        return out;
    }

    // The level label shown above a unit, or "<hidden>".
    static std::string levelLabel(const eng::ObjectRef& u) {
        const eng::TextMesh* t = unit(u).LinkPlayer_Txt.get();
        return t != nullptr && t->object().activeInHierarchy() ? t->text : "<hidden>";
    }

    bool shown(const std::string& name) {
        eng::ObjectRef o = engine->find(name);
        return o && o->activeInHierarchy();
    }

    // Runs the fight until a result panel shows (or a long time has passed).
    bool fightToResult(double limitSeconds = 120.0) {
        for (double t = 0.0; t < limitSeconds; t += 0.5) {
            if (shown("WinGamePanel") || shown("LoseGamePanel")) return true;
            engine->runFor(0.5);
        }
        return false;
    }
};
