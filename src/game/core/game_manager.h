#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/core/game_types.h"

namespace eng {
class UiText;
class UiImage;
class UiButton;
class MeshRenderer;
class SettingsStore;
}  // namespace eng

namespace game {

struct GameContext;

// The central component of a game scene: the board, the wallet, the hero
// templates and the shared panels. One per scene load, published in
// GameContext::gameManager when it starts. Its operations live in the folder of
// the subsystem they serve (board/, levels/, battle/, ...); the list at the end
// of the class names the file of each.
class GameManager : public eng::Cloneable<GameManager> {
public:
    // --- fixed at construction -------------------------------------------------
    int numberRow = 3;
    int numberColumn = 5;
    int levelUnlockPVP = 11;
    int indexLevelBonusBoss = 2;
    float timerDongBangMax = 5.0f;

    // --- scene switches --------------------------------------------------------
    bool isBonusLevel = false;
    bool IsNoAds = false;

    // --- run-time state --------------------------------------------------------
    int64_t coinGame = 0;
    std::vector<std::vector<eng::ObjectRef>> GameGrid;  // [column][row]
    std::vector<EntityPosPlayer> listPosContainerPlayer;
    std::vector<EntityInfoPlayer> listInfoPlayer;
    std::vector<int> listUnlockedPlayerNear;
    std::vector<int> listUnlockedPlayerFar;
    std::vector<int> listUnlockedPlayerPhep;
    std::vector<eng::ObjectRef> listAllPlayer;
    std::vector<eng::ObjectRef> listAllEnemy;
    bool isStartFight = false;
    bool isWinGame = false;
    bool isLoseGame = false;
    int64_t CoinGetInBonusLevel = 0;
    std::vector<std::string> listMapLv;
    eng::ObjectRef boss;
    float timerDongBang = 0.0f;
    bool IsDongBangAllEnemy = false;

    // --- board (scene-set) -----------------------------------------------------
    eng::ObjectRef ObjectGroundGrid;  // cell template
    eng::ObjectRef ParentListPlayer;
    std::vector<eng::ObjectRef> listPlayerNear;  // hero templates by level
    std::vector<eng::ObjectRef> listPlayerFar;
    std::vector<eng::ObjectRef> listPlayerPhep;
    std::vector<std::string> listMatGround;  // one material per environment
    std::string matGroundSelect;
    std::vector<std::string> listMatArea;
    std::vector<std::string> listMatOutline;
    eng::ComponentRef<eng::MeshRenderer> meshRendererArea;
    eng::ComponentRef<eng::MeshRenderer> meshRendererOutline;

    // --- header and shop -------------------------------------------------------
    eng::ComponentRef<eng::UiText> Coin_Txt;
    eng::ComponentRef<eng::UiText> Level_Txt;
    eng::ComponentRef<eng::UiText> NameLevel_Txt;
    eng::ObjectRef ObjectProccessLevel;
    std::vector<eng::ComponentRef<eng::UiText>> listCoinBuyPlayer;  // melee, archer, mage
    std::vector<eng::ObjectRef> listObjVideoAdsPlayer;              // same order
    std::vector<eng::ObjectRef> listPlayerOffer;
    std::vector<eng::ComponentRef<eng::UiImage>> listItemLvImg;  // the level strip, ten slots
    std::vector<std::string> listColor;                          // strip sprites: passed, current, to come
    std::vector<std::string> listIconBoss;                       // boss icon sprites, by boss number
    std::vector<eng::ObjectRef> listItemGrid5;                   // fifth slot: frame, extra marker, icon image
    std::vector<eng::ObjectRef> listItemGrid10;                  // tenth slot: [2] its icon image

    // --- level and battle (scene-set) ---------------------------------------------
    std::vector<eng::ObjectRef> listPosShowEnemy;
    std::vector<eng::ObjectRef> listBoss;
    eng::ObjectRef ObjectBoxCoinFarm;
    std::vector<eng::ObjectRef> listObjectButton;
    eng::ObjectRef Confetti_WinGame;
    eng::ObjectRef WinGamePanel;
    eng::ObjectRef LoseGamePanel;
    eng::ObjectRef BonusLevelPanel;

    // --- skills ----------------------------------------------------------------
    eng::ObjectRef BtnSkillRobot;
    eng::ObjectRef BtnSkillMayBay;
    eng::ObjectRef BtnSkillDongBang;
    std::vector<eng::ObjectRef> listSkillVideoAds;
    std::vector<eng::ObjectRef> listSkillBtn;
    std::vector<eng::ComponentRef<eng::UiText>> listSkillTry_Txt;
    eng::ObjectRef Robot;
    eng::ObjectRef ObjectMayBay;
    eng::ObjectRef PosStartPlane;
    eng::ObjectRef EffectXuatHienMayBay;
    eng::ObjectRef EffectXuatHienRobot;
    eng::ObjectRef TutorialSkillRobot_Panel;
    eng::ObjectRef HandSkillRobot;
    eng::ObjectRef effXuatHienRobot;  // the robot's landing effect now shown

    // --- panels ----------------------------------------------------------------
    eng::ObjectRef MainPanel;
    eng::ObjectRef MyCardPanel;
    eng::ObjectRef SettingPanel;
    eng::ObjectRef DailyPanel;
    eng::ObjectRef SpinPanel;
    eng::ObjectRef UnlockHeroPanel;
    eng::ObjectRef IndexLvPlayerOffer_Panel;

    // --- duel entry --------------------------------------------------------------
    eng::ObjectRef FindUserPVPPanel;
    eng::ObjectRef CheckInternet_Panel;
    eng::ComponentRef<eng::UiButton> PVP_Btn;
    eng::ComponentRef<eng::UiText> UnlockPVP_Txt;
    std::vector<eng::ObjectRef> listObjectPVP;  // the first two carry the duel's name labels
    eng::ObjectRef EffectPVP;
    eng::ObjectRef PanelUnlockPVP;
    eng::ObjectRef HandTutorialPVP;

    // --- environment -------------------------------------------------------------
    std::vector<std::string> listImageMap;  // 5 sprites
    eng::ComponentRef<eng::UiImage> CurrentMapImg;
    eng::ComponentRef<eng::UiImage> NextMapImg;
    eng::ObjectRef PanelUnlockMoiTruong;
    std::vector<eng::ObjectRef> listMap3DMoiTruong;

    // --- tutorial ------------------------------------------------------------------
    std::vector<eng::ObjectRef> listStepTutorial1;  // 3 hints
    std::vector<eng::ObjectRef> listStepTutorial2;  // 2 hints
    std::vector<eng::ObjectRef> listBtnATK;
    eng::ObjectRef Tutorial_BonusLv;

    // ============================================================================
    // Operations, grouped by the folder that implements them; each group names
    // its files. Private helpers are listed with their group.

    // --- game/core -----------------------------------------------------------------
    // game_manager_startup.cpp: context and store access, first-run defaults, the
    // start-up's tutorial hints and header texts.
    GameContext& ctx() const;
    eng::SettingsStore& prefs() const;
    // Reads "isOnSound" (default 1): every sound request checks it first.
    bool soundOn() const;
    static std::string FormatNumber(int64_t money);
    // wallet.cpp: add (or, negative, take) whole coins, show them in Coin_Txt and
    // save "mCoin". Saturates at the 64-bit limits.
    void ChangeCoin(int64_t delta, bool showInHeader = true);
    // Takes a price from the wallet, saturating like ChangeCoin (a price is never
    // negated, so the lowest 64-bit value cannot wrap).
    void SpendCoin(int64_t amount);
    void ShowCoin();
    // hero_kinds.cpp: a kind's levels reached and its hero templates by level.
    std::vector<int>& unlockedLevels(TYPE_PLAYER kind);
    const std::vector<int>& unlockedLevels(TYPE_PLAYER kind) const;
    const std::vector<eng::ObjectRef>& heroTemplates(TYPE_PLAYER kind) const;

    // --- game/board ----------------------------------------------------------------
    // grid.cpp: the cells, then the saved heroes on them.
    void CreateGrid();
    eng::ObjectRef cellAt(int column, int row) const;
    // roster.cpp: the board records, the levels reached, hero templates and spawning.
    EntityInfoPlayer* GetInfoPlayerFromList(int column, int row);
    bool CheckPosExistInListInfoPlayer(const EntityPosPlayer& entity) const;
    std::optional<EntityPosPlayer> GetPosPlayerCreate() const;
    void SaveInfoPlayer();
    bool isLevelUnlocked(TYPE_PLAYER kind, int level) const;
    bool CheckExistUnlockedPlayerNear(int index) const;
    bool CheckExistUnlockedPlayerFar(int index) const;
    bool CheckExistUnlockedPlayerPhep(int index) const;
    // Appends a new level to the kind's unlocked list and saves that list.
    void recordUnlockedLevel(TYPE_PLAYER kind, int level);
    // Opens the unlock panel for a kind and level unless it is already open.
    void openUnlockPanel(TYPE_PLAYER kind, int level);
    // The hero template of a kind and level, or empty (with one log line) when the
    // level is past the template list.
    eng::ObjectRef heroTemplate(TYPE_PLAYER kind, int level) const;
    // Spawns the unit of a board record (kind, level and cell come from the record
    // alone) at a world position, or on its cell at hero height, turned to face the
    // camera, set up, parented and listed in listAllPlayer. Empty when the template
    // is missing. A board hero's level is written only in its record: a merge
    // records the new level and spawns a fresh unit from it.
    eng::ObjectRef spawnHeroAt(const EntityInfoPlayer& record, glm::vec3 position);
    eng::ObjectRef spawnHeroOnCell(const EntityInfoPlayer& record);
    // recruiting.cpp: the three buy buttons, by coins or by video, and their state.
    void PressCreatePlayerNear();
    void PressCreatePlayerFar();
    void PressCreatePhep();
    void CreateSuccessPlayerNear(std::optional<EntityPosPlayer> entity);
    void CreateSuccessPlayerFar(std::optional<EntityPosPlayer> entity);
    void CreateSuccessPlayerPhep(std::optional<EntityPosPlayer> entity);
    void CreateSuccessPlayerFromTypeAndLevel(std::optional<EntityPosPlayer> entity, TYPE_PLAYER typePlayer,
                                             int indexLevel);
    void UpdateStatusBuyPlayer();
    // player_offer.cpp: the video hero offer beside the board.
    void CheckIndexLevelPlayerOffer();

    // --- game/levels ---------------------------------------------------------------
    // level_catalogue.cpp: the level's line-up and the boss rule.
    void LoadMapLevel();
    void LoadEnemyGame();
    // Boss level: the bonus scene, level index 4 or 14, or a level number that is a
    // multiple of ten.
    bool isBossLevel(int levelIndex) const;
    // boss_level.cpp
    void CreateBossByIndex(int indexBoss, int indexLevel);
    void ReloadInfoBoss(int indexLevel);
    // enemy_spawn.cpp: an enemy unit at a marker's x and z; empty (one log line) when
    // the template or the marker is missing.
    eng::ObjectRef spawnEnemy(eng::ObjectRef templ, TYPE_PLAYER kind, int level, int marker, const std::string& name);
    // coin_box_level.cpp
    void CreateBoxCoin_Farm(int levelIndex);
    // level_strip.cpp: the ten-slot strip in the header.
    void LoadItemLevelImg(int currentLv);
    // environment_advance.cpp: the strip's environment icon.
    void LoadIconMapLevel(int currentLv);
    // bonus_level.cpp: the bonus scene's preset line-up replacing the saved board,
    // and the boss drawn from listBoss.
    void LoadBonusLineUp();
    void CreateBonusBoss();
    // duel_mode.cpp: the duel button, its unlock by video and the duel's line-up.
    void PressPVP();
    void PressUnlockPVP_VideoAds();
    void RewardUnlockPVP_VideoAds();
    void LoadMapPVPGame();

    // --- game/battle ---------------------------------------------------------------
    // fight_flow.cpp: the Fight button, the battle-end and freeze check every frame,
    // and the result panel 3.5 s after the result.
    void PressFight();
    void update() override;
    void waitShowWinGame();
    void startFight();
    // skills/skill_buttons.cpp: the three skill buttons' state and presses, paid by
    // a free token, the no-ads switch or a video.
    void UpdateStatusSkill();
    void PressRobotSkill();
    void PressMayBaySkill();
    void PressDongBangSkill();
    // skills/skill_rewards.cpp
    void RewardSkillRobot_VideoAds();
    void RewardSkillMayBay_VideoAds();
    void RewardSkillDongBang_VideoAds();

    // --- game/features --------------------------------------------------------------
    // main_screen_panels.cpp: the main screen's side buttons, each with the click
    // sound, showing (or hiding) its panel.
    void PressDailyGift();
    void PressSpinLucky();
    void PressCloseSpin();
    void PressMyCard();
    void PressSetting();

    // --- game/scenes ---------------------------------------------------------------
    // game_manager_start.cpp: the scene's start-up, which runs every feature's part
    // in turn (first-run defaults, banner, wallet, board, then the level, duel or
    // bonus set-up).
    void start() override;

private:
    // game/core/game_manager_startup.cpp
    void applyFirstRunDefaults();
    void showTutorialHints();
    void showModeTexts();
    // game/board/saved_board_load.cpp
    void readUnlockedLists();
    void readSavedBoard();
    // game/board/recruiting.cpp
    void createPlayerOfKind(TYPE_PLAYER kind, std::optional<EntityPosPlayer> entity);
    void pressCreate(TYPE_PLAYER kind);
    // game/levels/duel_entry_state.cpp, game/levels/environment_show.cpp
    void showDuelEntryState();
    void showEnvironment();
};

}  // namespace game
