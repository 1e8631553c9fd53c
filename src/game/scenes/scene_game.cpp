#include "game/scenes/scene_game.h"

#include "engine/camera/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/board/drag_player.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/hack_level.h"
#include "game/scenes/build_ads.h"
#include "game/scenes/build_battle.h"
#include "game/scenes/build_duel.h"
#include "game/scenes/build_levels.h"
#include "game/scenes/build_results.h"
#include "game/scenes/build_skills.h"
#include "game/scenes/build_offer.h"
#include "game/scenes/build_unlock_panel.h"
#include "game/scenes/game_hud.h"
#include "game/scenes/persistent_objects.h"
#include "game/scenes/scene_bonus.h"
#include "game/scenes/scene_names.h"
#include "game/scenes/world_templates.h"

namespace game {

namespace {

// The fixed camera: behind and above the board, framing the board and the enemy
// half on a portrait screen, tilted so the board sits above the shop and the
// Fight button at the bottom.
void buildCamera(eng::Engine& engine) {
    eng::ObjectRef cam = engine.createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->setPosition({0.0f, 8.5f, -11.0f});
    cam->lookAt({0.0f, 0.0f, -3.4f});
    cam->addComponent<eng::Camera>().fieldOfView = 60.0f;
}

// The board's area and outline, and one environment object per environment.
void buildWorld(eng::Engine& engine, GameManager& gm) {
    eng::ObjectRef area = engine.createObject("BoardArea");
    area->setPosition({0.0f, -0.02f, -3.5f});
    auto& areaMesh = area->addComponent<eng::MeshRenderer>();
    areaMesh.mesh = "board_area";
    areaMesh.size = {5.8f, 0.02f, 3.6f};
    gm.meshRendererArea = areaMesh.refAs<eng::MeshRenderer>();
    eng::ObjectRef outline = engine.createObject("BoardOutline");
    outline->setPosition({0.0f, -0.03f, -3.5f});
    auto& outlineMesh = outline->addComponent<eng::MeshRenderer>();
    outlineMesh.mesh = "board_outline";
    outlineMesh.size = {6.1f, 0.02f, 3.9f};
    gm.meshRendererOutline = outlineMesh.refAs<eng::MeshRenderer>();

    for (int e = 0; e < 5; ++e) {
        eng::ObjectRef env = engine.createObject("Environment_" + std::to_string(e));
        auto& mesh = env->addComponent<eng::MeshRenderer>();
        mesh.mesh = "environment_" + std::to_string(e);
        mesh.size = {14.0f, 0.05f, 22.0f};
        env->setPosition({0.0f, -0.06f, -1.0f});
        env->setActive(false);
        gm.listMap3DMoiTruong.push_back(env);
        gm.listMatGround.push_back("ground_" + std::to_string(e));
        gm.listMatArea.push_back("area_" + std::to_string(e));
        gm.listMatOutline.push_back("outline_" + std::to_string(e));
        gm.listImageMap.push_back("map_" + std::to_string(e));
    }
    gm.matGroundSelect = "ground_select";

}

void buildTemplates(eng::Engine& engine, GameManager& gm) {
    const Tuning& tuning = *GameContext::of(engine).tuning;
    gm.ObjectGroundGrid = buildCellTemplate(engine);
    gm.listPlayerNear = buildHeroTemplates(engine, TYPE_PLAYER::ATK_NEAR, tuning.hero(TYPE_PLAYER::ATK_NEAR));
    gm.listPlayerFar = buildHeroTemplates(engine, TYPE_PLAYER::ATK_FAR, tuning.hero(TYPE_PLAYER::ATK_FAR));
    gm.listPlayerPhep = buildHeroTemplates(engine, TYPE_PLAYER::ATK_PHEP, tuning.hero(TYPE_PLAYER::ATK_PHEP));
}

}  // namespace

void buildSceneGame(eng::Engine& engine) {
    GameContext& ctx = GameContext::of(engine);
    buildSoundObjects(engine);
    buildAdsManager(engine);
    if (ctx.hackLevelOnce) {
        // Placed ahead of GameManager, so this very load already sees the level.
        engine.createObject("HackLevel")->addComponent<HackLevel>().LevelHack = *ctx.hackLevelOnce;
        ctx.hackLevelOnce.reset();
    }
    buildCamera(engine);

    eng::ObjectRef managerObject = engine.createObject("GameManager");
    managerObject->setPosition({-2.2f, 0.0f, -4.6f});
    managerObject->setLocalScale({5.5f, 1.0f, 3.3f});
    auto& gm = managerObject->addComponent<GameManager>();
    gm.IsNoAds = ctx.noAds;
    gm.ParentListPlayer = engine.createObject("ParentListPlayer");

    buildWorld(engine, gm);
    buildTemplates(engine, gm);
    buildGameHud(engine, gm);
    buildLevelObjects(engine, gm);
    buildBattleObjects(engine, gm);
    buildResultPanels(engine, gm);
    buildSkillObjects(engine, gm);
    buildDuelObjects(engine, gm);
    buildPlayerOffer(engine, gm);
    buildUnlockPanel(engine, gm);

    auto& drag = engine.createObject("DragPlayer")->addComponent<DragPlayer>();
    drag.UnlockedPlayerPanel = gm.UnlockHeroPanel;
    drag.MainPanel = gm.MainPanel;
}

void registerGameScenes(eng::Engine& engine) {
    engine.registerScene(kSceneGame, buildSceneGame);
    engine.registerScene(kSceneBonus, buildSceneBonus);
}

}  // namespace game
