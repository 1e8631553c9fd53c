#include "game/scenes/scene_bonus.h"

#include <string>

#include "engine/camera/camera.h"
#include "engine/core/scene_object.h"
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
#include "game/scenes/scene_parts.h"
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

// The first-bonus hint on the HUD's Tutorial_BonusLv: a hand on the board's front
// row and a line of text above the board. It never blocks the line being drawn.
void fillBonusHint(eng::Engine& engine, GameManager& gm) {
    eng::ObjectRef hint = gm.Tutorial_BonusLv;
    if (!hint) return;
    const glm::vec2 front = canvasPointOf(engine, {0.0f, 0.77f, -4.6f});
    const glm::vec2 back = canvasPointOf(engine, {0.0f, 0.77f, -3.5f});
    ui::image(engine, "Hand", hint, Place::at({0, 0}, front + glm::vec2(30, -40), {56, 56}), "hand");
    ui::text(engine, "Text", hint, Place::at({0, 0}, back + glm::vec2(0, 150), {460, 80}),
             "Draw a line through your heroes\nto fuse them into one!", 28, kGold);
}

// What the bonus scene does not use: recruiting, the Fight button (the fight starts
// by itself after the chain), the level strip and the first-run hints. Hidden,
// since their presses would save the preset line-up over the player's board.
void fitHudToBonus(GameManager& gm) {
    eng::setActive(gm.listObjectButton, false);
    eng::setActive(gm.ObjectProccessLevel, false);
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
    buildGameCamera(engine);

    eng::ObjectRef managerObject = engine.createObject("GameManager");
    managerObject->setPosition({-2.2f, 0.0f, -4.6f});
    managerObject->setLocalScale({5.5f, 1.0f, 3.3f});
    auto& gm = managerObject->addComponent<GameManager>();
    gm.isBonusLevel = true;
    gm.IsNoAds = ctx.noAds;
    gm.ParentListPlayer = engine.createObject("ParentListPlayer");

    buildBoardSurroundings(engine, gm, BoardLook::Bonus);
    gm.ObjectGroundGrid = buildBonusCellTemplate(engine);
    buildAllHeroTemplates(engine, gm);
    buildGameHud(engine, gm);
    buildLevelObjects(engine, gm);
    buildBattleObjects(engine, gm);
    buildResultPanels(engine, gm);
    fitHudToBonus(gm);
    fillBonusHint(engine, gm);
    buildLinkControl(engine);
}

}  // namespace game
