#pragma once

#include <functional>
#include <string>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/player_controller.h"
#include "game/levels/enemy_spawn.h"
#include "game/support/game_scene_fixture.h"

// Runs a test's arrangement in the scene's first frame, right after GameManager's
// start-up has placed the board and the level, before anything updates: so the
// battle-end check never sees a line-up the test is about to replace.
class ArrangeOnStart : public eng::Cloneable<ArrangeOnStart> {
public:
    explicit ArrangeOnStart(std::function<void()> arrange) : arrange_(std::move(arrange)) {}
    void start() override { arrange_(); }

private:
    std::function<void()> arrange_;
};

// The real game scene with the fight's line-up arranged by the test.
class BattleTest : public GameSceneTest {
protected:
    // A returning player past the tutorial, on a level, with a board.
    void returning(int level, const std::string& board = "2,0,near,0") {
        prefs().setInt("FirstGame", 1);
        prefs().setInt("Tutorial", 1);
        prefs().setInt("TutorialSkill", 1);
        prefs().setInt("level", level);
        prefs().setString("ListContainerPlayer", board);
        prefs().setString("mCoin", "1000");
    }

    // Boots the scene and runs `arrange` in its first frame (see ArrangeOnStart).
    void bootArranged(const std::function<void()>& arrange) {
        engine->loadSceneNow(game::kSceneGame);
        engine->createObject("Arrange")->addComponent<ArrangeOnStart>(arrange);
        engine->runFrames(2);
    }

    // Boots with the level's line-up replaced by one enemy (see `enemy`), made sturdy
    // in the same first frame when asked.
    eng::ObjectRef bootAgainstOne(game::TYPE_PLAYER kind, int level, glm::vec3 at, bool sturdyFoe = false) {
        eng::ObjectRef foe;
        bootArranged([&] {
            clearEnemies();
            foe = enemy(kind, level, at);
            if (sturdyFoe) sturdy(foe);
        });
        return foe;
    }

    // Takes the level's own opponents off the field (they go at the end of the frame).
    void clearEnemies() {
        for (const eng::ObjectRef& e : gm().listAllEnemy) engine->destroy(e);
        gm().listAllEnemy.clear();
        gm().boss.reset();
    }

    // An enemy hero of a kind and level at a world point, listed like the level's own.
    eng::ObjectRef enemy(game::TYPE_PLAYER kind, int level, glm::vec3 at, const std::string& name = "Enemy0") {
        return game::placeEnemyUnit(gm(), gm().heroTemplate(kind, level), at, name, kind, level, true);
    }
    eng::ObjectRef boss(int number, int level, glm::vec3 at) {
        return game::placeEnemyUnit(gm(), gm().listBoss.at(static_cast<size_t>(number)), at, "Boss",
                                    game::TYPE_PLAYER::ATK_NEAR, level, true);
    }
    eng::ObjectRef coinBox(int level, glm::vec3 at, const std::string& name = "BoxFarm0") {
        return game::placeEnemyUnit(gm(), gm().ObjectBoxCoinFarm, at, name, game::TYPE_PLAYER::ATK_NEAR, level, false);
    }
    // The `nth` hero of a kind on the board (heroes are listed in cell order).
    eng::ObjectRef hero(game::TYPE_PLAYER kind, int nth = 0) {
        for (const eng::ObjectRef& h : gm().listAllPlayer) {
            if (pc(h).typePlayer == kind && nth-- == 0) return h;
        }
        throw std::runtime_error("no such hero on the board");
    }
    // The board hero listed `i`-th, moved to a world point.
    eng::ObjectRef heroAt(size_t i, glm::vec3 at) {
        eng::ObjectRef h = gm().listAllPlayer.at(i);
        h->setPosition(at);
        return h;
    }

    static game::PlayerController& pc(const eng::ObjectRef& unit) {
        auto* p = unit->getComponent<game::PlayerController>();
        if (p == nullptr) throw std::runtime_error("not a unit: " + unit->name());
        return *p;
    }
    static eng::Animator& animator(const eng::ObjectRef& unit) { return *pc(unit).animator.get(); }
    // Enough health that nothing dies during the test unless it says so (and still
    // fine enough grained that every blow shows).
    static void sturdy(const eng::ObjectRef& unit) { pc(unit).MaxHP = pc(unit).currentHp = 100000.0f; }

    size_t countNamed(const std::string& name) {
        size_t n = 0;
        engine->forEachObject([&](eng::SceneObject& o) { n += o.name() == name ? 1 : 0; }, false);
        return n;
    }
    // Frames while anything of that name is left, at most `seconds`.
    void runWhileNamed(const std::string& name, double seconds) {
        const double end = engine->time().time() + seconds;
        while (countNamed(name) > 0 && engine->time().time() < end) engine->runFrame();
    }
    bool shown(const eng::ObjectRef& o) { return o && o->activeInHierarchy(); }
    std::string label(const eng::ComponentRef<eng::TextMesh>& t) { return t ? t->text : "<no label>"; }

    // Fight frames until the unit has fallen, at most `frames`.
    void runUntilDead(const eng::ObjectRef& unit, int frames) {
        for (int i = 0; i < frames && !pc(unit).isDie; ++i) engine->runFrame();
    }
    // Fight frames until a result is declared, at most `seconds`.
    void fightUntilResult(double seconds) {
        const double end = engine->time().time() + seconds;
        while (!gm().isWinGame && !gm().isLoseGame && engine->time().time() < end) engine->runFrame();
    }
};
