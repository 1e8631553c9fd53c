#include "game/scenes/scene_bonus.h"

#include <string>

#include "engine/camera/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/line_renderer.h"
#include "engine/ui/ui_system.h"
#include "game/board/item_grid_control.h"
#include "game/board/link_player_control.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/scenes/build_ads.h"
#include "game/scenes/build_battle.h"
#include "game/scenes/build_levels.h"
#include "game/scenes/build_results.h"
#include "game/scenes/game_hud.h"
#include "game/scenes/persistent_objects.h"
#include "game/scenes/ui_builder.h"
#include "game/scenes/world_templates.h"

// "SceneBonusLvCoin": the game scene's builders with the bonus switch on, the
// bonus cell look, the chain-merge input in place of drag and drop, and the parts
// of the game scene that have no place here (shop, Fight button, level strip,
// first-run hints) left out of sight.
namespace game {

namespace {

using ui::Place;

const glm::vec4 kGold{1.0f, 0.84f, 0.25f, 1.0f};

// Copied from scene_game.cpp, where it is file-local: the same fixed camera, so the
// board sits where the player knows it, above the HUD's bottom row. Keep the two
// in step until the camera has a shared builder.
void buildCamera(eng::Engine& engine) {
    eng::ObjectRef cam = engine.createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->setPosition({0.0f, 8.5f, -11.0f});
    cam->lookAt({0.0f, 0.0f, -3.4f});
    cam->addComponent<eng::Camera>().fieldOfView = 60.0f;
}

// Copied in part from scene_game.cpp's file-local buildWorld: the board's area and
// outline (their materials stay as built here; the bonus grid does not re-tint
// them) and the environment objects the start-up shows by "indexImgMap".
void buildWorld(eng::Engine& engine, GameManager& gm) {
    eng::ObjectRef area = engine.createObject("BoardArea");
    area->setPosition({0.0f, -0.02f, -3.5f});
    auto& areaMesh = area->addComponent<eng::MeshRenderer>();
    areaMesh.mesh = "board_area";
    areaMesh.material = "area_bonus";
    areaMesh.size = {5.8f, 0.02f, 3.6f};
    gm.meshRendererArea = areaMesh.refAs<eng::MeshRenderer>();
    eng::ObjectRef outline = engine.createObject("BoardOutline");
    outline->setPosition({0.0f, -0.03f, -3.5f});
    auto& outlineMesh = outline->addComponent<eng::MeshRenderer>();
    outlineMesh.mesh = "board_outline";
    outlineMesh.material = "outline_bonus";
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
        gm.listImageMap.push_back("map_" + std::to_string(e));
    }
}

// The bonus cell: the game's cell with its own pair of ground materials, which the
// bonus grid keeps (it only hides the line decorations).
eng::ObjectRef buildBonusCellTemplate(eng::Engine& engine) {
    eng::ObjectRef cell = buildCellTemplate(engine);
    if (auto* grid = cell->getComponent<ItemGridControl>()) {
        grid->listGroundMaterial = {"ground_bonus", "ground_bonus_select"};
        grid->showMaterial(grid->listGroundMaterial[0]);
    }
    return cell;
}

void buildTemplates(eng::Engine& engine, GameManager& gm) {
    const Tuning& tuning = *GameContext::of(engine).tuning;
    gm.ObjectGroundGrid = buildBonusCellTemplate(engine);
    gm.listPlayerNear = buildHeroTemplates(engine, TYPE_PLAYER::ATK_NEAR, tuning.hero(TYPE_PLAYER::ATK_NEAR));
    gm.listPlayerFar = buildHeroTemplates(engine, TYPE_PLAYER::ATK_FAR, tuning.hero(TYPE_PLAYER::ATK_FAR));
    gm.listPlayerPhep = buildHeroTemplates(engine, TYPE_PLAYER::ATK_PHEP, tuning.hero(TYPE_PLAYER::ATK_PHEP));
}

// Canvas point of a world position as the main camera sees it.
glm::vec2 canvasOf(eng::Engine& engine, glm::vec3 world) {
    const eng::Camera* cam = engine.mainCamera();
    if (cam == nullptr) return {270, 480};
    const glm::vec3 s = cam->worldToScreen(world);
    const float scale = engine.ui().canvasScale();
    return {s.x / scale, (engine.screenSize().y - s.y) / scale};
}

// The first-bonus hint on the HUD's Tutorial_BonusLv: a hand on the board's front
// row and a line of text above the board. It never blocks the line being drawn.
void fillBonusHint(eng::Engine& engine, GameManager& gm) {
    eng::ObjectRef hint = gm.Tutorial_BonusLv;
    if (!hint) return;
    const glm::vec2 front = canvasOf(engine, {0.0f, 0.77f, -4.6f});
    const glm::vec2 back = canvasOf(engine, {0.0f, 0.77f, -3.5f});
    ui::image(engine, "Hand", hint, Place::at({0, 0}, front + glm::vec2(30, -40), {56, 56}), "hand");
    ui::text(engine, "Text", hint, Place::at({0, 0}, back + glm::vec2(0, 150), {460, 80}),
             "Draw a line through your heroes\nto fuse them into one!", 28, kGold);
}

// What the bonus scene does not use: recruiting, the Fight button (the fight starts
// by itself after the chain), the level strip and the first-run hints. Hidden,
// since their presses would save the preset line-up over the player's board.
void fitHudToBonus(GameManager& gm) {
    for (const eng::ObjectRef& b : gm.listObjectButton) {
        if (b) b->setActive(false);
    }
    if (gm.ObjectProccessLevel) gm.ObjectProccessLevel->setActive(false);
    gm.listStepTutorial1.clear();
    gm.listStepTutorial2.clear();
    gm.listBtnATK.clear();
    if (eng::UiText* t = gm.Level_Txt.get()) t->text = "BONUS LEVEL";
    if (eng::UiText* t = gm.NameLevel_Txt.get()) t->text = "Fuse your heroes, beat the boss!";
}

void buildLinkControl(eng::Engine& engine) {
    eng::ObjectRef o = engine.createObject("LinkPlayerControl");
    auto& line = o->addComponent<eng::LineRenderer>();
    line.width = 0.12f;
    line.color = kGold;
    o->addComponent<LinkPlayerControl>().lineRenderer = line.refAs<eng::LineRenderer>();
}

}  // namespace

void buildSceneBonus(eng::Engine& engine) {
    GameContext& ctx = GameContext::of(engine);
    buildSoundObjects(engine);
    buildAdsManager(engine);
    buildCamera(engine);

    eng::ObjectRef managerObject = engine.createObject("GameManager");
    managerObject->setPosition({-2.2f, 0.0f, -4.6f});
    managerObject->setLocalScale({5.5f, 1.0f, 3.3f});
    auto& gm = managerObject->addComponent<GameManager>();
    gm.isBonusLevel = true;
    gm.IsNoAds = ctx.noAds;
    gm.ParentListPlayer = engine.createObject("ParentListPlayer");

    buildWorld(engine, gm);
    buildTemplates(engine, gm);
    buildGameHud(engine, gm);
    buildLevelObjects(engine, gm);
    buildBattleObjects(engine, gm);
    buildResultPanels(engine, gm);
    fitHudToBonus(gm);
    fillBonusHint(engine, gm);
    buildLinkControl(engine);
}

}  // namespace game
