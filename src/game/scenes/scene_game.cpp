/*
 * Builds the main game scene in code and registers the three scene builders under their names. One
 * GameManager is created early and passed through the builders, which fill its fields or read what
 * earlier ones left there. The HUD also returns references to its side buttons and badges, which
 * the daily, spin and notice parts take up afterwards. The order of calls therefore matters: a
 * part that copies a reference must come after the part that sets it.
 */
#include "game/scenes/scene_game.h"

#include "engine/camera/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/board/drag_player.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/hack_level.h"
#include "game/core/scene_names.h"
#include "game/features/notice/check_notice.h"
#include "game/scenes/build_ads.h"
#include "game/scenes/build_album.h"
#include "game/scenes/build_battle.h"
#include "game/scenes/build_daily.h"
#include "game/scenes/build_duel.h"
#include "game/scenes/build_levels.h"
#include "game/scenes/build_offer.h"
#include "game/scenes/build_quit_panel.h"
#include "game/scenes/build_results.h"
#include "game/scenes/build_settings.h"
#include "game/scenes/build_skills.h"
#include "game/scenes/build_spin.h"
#include "game/scenes/build_unlock_panel.h"
#include "game/scenes/game_hud.h"
#include "game/scenes/persistent_objects.h"
#include "game/scenes/scene_bonus.h"
#include "game/scenes/scene_parts.h"
#include "game/scenes/scene_splash.h"
#include "game/scenes/world_templates.h"

namespace game {

void buildSceneGame(eng::Engine& engine) {
    GameContext& ctx = GameContext::of(engine);
    buildSoundObjects(engine);
    buildAdsManager(engine);
    if (ctx.hackLevelOnce) {
        // Placed ahead of GameManager, so this very load already sees the level.
        engine.createObject("HackLevel")->addComponent<HackLevel>().LevelHack = *ctx.hackLevelOnce;
        // Cleared once used, so the next load of this scene creates no HackLevel and the level is
        // applied a single time.
        ctx.hackLevelOnce.reset();
    }
    buildGameCamera(engine);

    eng::ObjectRef managerObject = engine.createObject("GameManager");
    // The splash scene lays its tiles from this same origin with a 1.1 step, and the bonus scene
    // repeats these values, so a change here has to be made there too. Column 4 lies at -2.2 + 4 *
    // 1.1 = 2.2, which centres five columns on x = 0.
    managerObject->setPosition({-2.2f, 0.0f, -4.6f});
    managerObject->setLocalScale({5.5f, 1.0f, 3.3f});
    auto& gm = managerObject->addComponent<GameManager>();
    gm.IsNoAds = ctx.noAds;
    gm.ParentListPlayer = engine.createObject("ParentListPlayer");

    buildBoardSurroundings(engine, gm, BoardLook::ByEnvironment);
    gm.ObjectGroundGrid = buildCellTemplate(engine);
    buildAllHeroTemplates(engine, gm);
    const MainScreenRefs hud = buildGameHud(engine, gm);
    buildDailyPanel(engine, gm, hud.noticeDaily);
    buildLevelObjects(engine, gm);
    buildBattleObjects(engine, gm);
    buildResultPanels(engine, gm);
    buildSkillObjects(engine, gm);
    buildDuelObjects(engine, gm);
    buildPlayerOffer(engine, gm);
    buildUnlockPanel(engine, gm);
    buildSpinPanel(engine, gm, hud);
    buildAlbumPanel(engine, gm);
    buildSettingPanel(engine, gm);

    auto& notice = engine.createObject("CheckNotice")->addComponent<CheckNotice>();
    notice._imageNoticeLuckySpin = hud.noticeLuckySpin;
    notice._imageNoticeDaily = hud.noticeDaily;
    buildQuitPanel(engine, gm);

    // These panel references are copied at this moment, so this stays after the builders that set
    // them on the GameManager.
    auto& drag = engine.createObject("DragPlayer")->addComponent<DragPlayer>();
    drag.UnlockedPlayerPanel = gm.UnlockHeroPanel;
    drag.MainPanel = gm.MainPanel;
}

void registerGameScenes(eng::Engine& engine) {
    engine.registerScene(kSceneSplash, buildSceneSplash);
    engine.registerScene(kSceneGame, buildSceneGame);
    engine.registerScene(kSceneBonus, buildSceneBonus);
}

}  // namespace game
