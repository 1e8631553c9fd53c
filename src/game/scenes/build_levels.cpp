#include "game/scenes/build_levels.h"

#include <array>

#include "engine/log/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/settings/settings_store.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/saved_keys.h"
#include "game/levels/unlock_new_map.h"
#include "game/scenes/boss_templates.h"
#include "game/scenes/coin_box_template.h"
#include "game/scenes/tuning.h"
#include "game/scenes/ui_builder.h"

namespace game {

namespace {

using ui::Place;

// The enemy half mirrors the board: five columns 1.1 apart, three rows 1.1 apart,
// row 0 facing the board.
constexpr float kColumnX0 = -2.2f;
constexpr float kRowZ0 = 0.8f;
constexpr float kSpacing = 1.1f;
// Within a row, markers fill from the centre out, like the board's new heroes, so
// small line-ups stand in the middle; marker 10 (where the robot lands) is then
// the centre of the back row.
constexpr std::array<int, 5> kCentreOut = {2, 1, 3, 0, 4};

glm::vec3 cellPoint(int column, int row) {
    return {kColumnX0 + kSpacing * static_cast<float>(column), 0.0f, kRowZ0 + kSpacing * static_cast<float>(row)};
}

void buildSpawnMarkers(eng::Engine& engine, GameManager& gm) {
    eng::ObjectRef parent = engine.createObject("ListPosShowEnemy");
    for (int k = 0; k < kBoardColumns * kBoardRows; ++k) {
        eng::ObjectRef marker = engine.createObject("PosShowEnemy_" + std::to_string(k), parent);
        marker->setPosition(cellPoint(kCentreOut[static_cast<size_t>(k % 5)], k / 5));
        gm.listPosShowEnemy.push_back(marker);
    }
}

// Tiles are numbered as the board's fill order seen from the enemy's side: back
// row first, centre out along the mirrored columns ("Ground_13 (4,0)_Enemy").
int tileNumber(int column, int row) {
    const int mirrored = kBoardColumns - 1 - column;
    int place = 0;
    while (kCentreOut[static_cast<size_t>(place)] != mirrored) ++place;
    return (kBoardRows - 1 - row) * kBoardColumns + place;
}

void buildEnemyGround(eng::Engine& engine) {
    int environment = prefsOf(engine).getInt(keys::kIndexImgMap, 0);
    if (environment < 0 || environment > 4) environment = 0;  // the start-up logs the bad value
    eng::ObjectRef parent = engine.createObject("EnemyGround");
    for (int r = 0; r < kBoardRows; ++r) {
        for (int c = 0; c < kBoardColumns; ++c) {
            eng::ObjectRef tile = engine.createObject("Ground_" + std::to_string(tileNumber(c, r)) + " (" +
                                                          std::to_string(c) + "," + std::to_string(r) + ")_Enemy",
                                                      parent);
            tile->setPosition(cellPoint(c, r));
            auto& mesh = tile->addComponent<eng::MeshRenderer>();
            mesh.mesh = "cell";
            mesh.material = "enemy_ground_" + std::to_string(environment);
            mesh.size = {1.02f, 0.02f, 1.02f};  // the board cells' footprint
        }
    }
}

// A strip slot that marks a boss: a frame holding the slot's own image, and a
// boss marker whose child shows the boss icon (hiding the marker hides the icon).
std::vector<eng::ObjectRef> bossSlot(eng::Engine& engine, GameManager& gm, eng::ObjectRef strip, int slot, glm::vec2 at,
                                     int icon) {
    const std::string n = std::to_string(slot + 1);
    eng::ObjectRef frame =
        ui::image(engine, "ItemGrid" + n, strip, Place::at({0.5f, 0.5f}, at, {56, 56}), "strip_boss_frame");
    eng::ObjectRef image = ui::image(engine, "ItemLv_" + std::to_string(slot), frame, Place::fill(6.0f), "");
    gm.listItemLvImg.push_back(ui::imageRef(image));
    eng::ObjectRef marker = ui::image(engine, "BossMarker", frame, Place::fill(), "strip_boss_marker");
    eng::ObjectRef iconImage = ui::image(engine, "BossIcon", marker, Place::fill(8.0f), bossIconSprite(icon));
    return {frame, marker, iconImage};
}

void buildLevelStrip(eng::Engine& engine, GameManager& gm, int bosses) {
    eng::ObjectRef strip = gm.ObjectProccessLevel;
    if (!strip) {
        engine.log().error("the HUD has no ObjectProccessLevel; the level strip is left out");
        return;
    }
    gm.listColor = {"strip_passed", "strip_current", "strip_next"};
    for (int b = 0; b < bosses; ++b) gm.listIconBoss.push_back(bossIconSprite(b));
    for (int s = 0; s < 10; ++s) {
        const glm::vec2 at{-180.0f + 40.0f * static_cast<float>(s), 0.0f};
        if (s == 4) {
            gm.listItemGrid5 = bossSlot(engine, gm, strip, s, at, 1);  // level 5's boss
        } else if (s == 9) {
            gm.listItemGrid10 = bossSlot(engine, gm, strip, s, at, 0);  // level 10's boss
        } else {
            eng::ObjectRef image =
                ui::image(engine, "ItemLv_" + std::to_string(s), strip, Place::at({0.5f, 0.5f}, at, {28, 28}), "");
            gm.listItemLvImg.push_back(ui::imageRef(image));
        }
    }
}

void buildUnlockMapPanel(eng::Engine& engine, GameManager& gm) {
    eng::ObjectRef canvas = gm.MainPanel ? gm.MainPanel->parent() : eng::ObjectRef();
    eng::ObjectRef panel = ui::panel(engine, "PanelUnlockMoiTruong", canvas, {460, 560});
    eng::ObjectRef window = panel->findChild("Window");
    auto& unlock = panel->addComponent<UnlockNewMap>();
    ui::text(engine, "Title", window, Place::at({0.5f, 1.0f}, {0, -48}, {420, 52}), "NEW LAND UNLOCKED!", 36,
             {1.0f, 0.84f, 0.25f, 1.0f});
    unlock.MapImg = ui::imageRef(ui::image(engine, "MapImg", window, Place::at({0.5f, 0.5f}, {0, 30}, {380, 260}), ""));
    unlock.MapName_Txt =
        ui::textRef(ui::text(engine, "MapName_Txt", window, Place::at({0.5f, 0.0f}, {0, 150}, {400, 44}), "", 32));
    unlock.listImageMap = gm.listImageMap;
    if (const Tuning* tuning = GameContext::of(engine).tuning) unlock.listMapName = tuning->environmentNames;
    const eng::ComponentRef<UnlockNewMap> self = unlock.refAs<UnlockNewMap>();
    ui::closesPanel(panel, ui::button(engine, "PressClose", window, Place::at({0.5f, 0.0f}, {0, 64}, {240, 72}),
                                      "button_ok", "GREAT!", [self] {
                                          if (UnlockNewMap* u = self.get()) u->PressClose();
                                      }));
    panel->setActive(false);
    gm.PanelUnlockMoiTruong = panel;
}

}  // namespace

void buildLevelObjects(eng::Engine& engine, GameManager& gm) {
    buildSpawnMarkers(engine, gm);
    buildEnemyGround(engine);
    gm.listBoss = buildBossTemplates(engine);
    gm.ObjectBoxCoinFarm = buildCoinBoxTemplate(engine);
    buildLevelStrip(engine, gm, static_cast<int>(gm.listBoss.size()));
    buildUnlockMapPanel(engine, gm);
}

}  // namespace game
