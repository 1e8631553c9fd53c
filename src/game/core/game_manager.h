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
// the subsystem they serve (board/, levels/, battle/, ...); this header is the
// one place that lists them.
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

    // --- level and battle (filled in by the level and fight work) --------------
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
    // Start-up (core/game_manager_startup.cpp)
    void start() override;
    static std::string FormatNumber(int64_t money);

    // Wallet (core/wallet.cpp): add (or, negative, take) whole coins, show them in
    // Coin_Txt and save "mCoin". Saturates at the 64-bit limits.
    void ChangeCoin(int64_t delta, bool showInHeader = true);
    void ShowCoin();

    // Grid (board/grid.cpp)
    void CreateGrid();
    eng::ObjectRef cellAt(int column, int row) const;

    // Roster and recruiting (board/roster.cpp, board/recruiting.cpp)
    EntityInfoPlayer* GetInfoPlayerFromList(int column, int row);
    bool CheckPosExistInListInfoPlayer(const EntityPosPlayer& entity) const;
    std::optional<EntityPosPlayer> GetPosPlayerCreate() const;
    void SaveInfoPlayer();
    bool CheckExistUnlockedPlayerNear(int index) const;
    bool CheckExistUnlockedPlayerFar(int index) const;
    bool CheckExistUnlockedPlayerPhep(int index) const;
    void PressCreatePlayerNear();
    void PressCreatePlayerFar();
    void PressCreatePhep();
    void CreateSuccessPlayerNear(std::optional<EntityPosPlayer> entity);
    void CreateSuccessPlayerFar(std::optional<EntityPosPlayer> entity);
    void CreateSuccessPlayerPhep(std::optional<EntityPosPlayer> entity);
    void CreateSuccessPlayerFromTypeAndLevel(std::optional<EntityPosPlayer> entity, TYPE_PLAYER typePlayer,
                                             int indexLevel);
    void UpdateStatusBuyPlayer();
    // A kind's levels reached and its hero templates by level (core/hero_kinds.cpp).
    std::vector<int>& unlockedLevels(TYPE_PLAYER kind);
    const std::vector<int>& unlockedLevels(TYPE_PLAYER kind) const;
    const std::vector<eng::ObjectRef>& heroTemplates(TYPE_PLAYER kind) const;
    bool isLevelUnlocked(TYPE_PLAYER kind, int level) const;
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
    // Appends a new level to the kind's unlocked list and saves that list.
    void recordUnlockedLevel(TYPE_PLAYER kind, int level);
    // Opens the unlock panel for a kind and level unless it is already open.
    void openUnlockPanel(TYPE_PLAYER kind, int level);

    // Video hero offer (board/player_offer.cpp)
    void CheckIndexLevelPlayerOffer();

    // Level catalogue (levels/level_catalogue.cpp, levels/level_strip.cpp,
    // levels/coin_box_level.cpp)
    void LoadMapLevel();
    void LoadEnemyGame();
    void CreateBossByIndex(int indexBoss, int indexLevel);
    void ReloadInfoBoss(int indexLevel);
    void LoadItemLevelImg(int currentLv);
    void LoadIconMapLevel(int currentLv);
    void CreateBoxCoin_Farm(int levelIndex);
    // Boss level: the bonus scene, level index 4 or 14, or a level number that is a
    // multiple of ten.
    bool isBossLevel(int levelIndex) const;
    // Spawns an enemy unit at a marker's x and z; empty (one log line) when the
    // template or the marker is missing.
    eng::ObjectRef spawnEnemy(eng::ObjectRef templ, TYPE_PLAYER kind, int level, int marker, const std::string& name);

    // Fight flow (battle/fight_flow.cpp): the Fight button, the battle-end and
    // freeze check every frame, and the result panel 3.5 s after the result.
    void PressFight();
    void update() override;
    void waitShowWinGame();
    void startFight();

    // Battle skills (battle/skills/): the three buttons' state, the presses paid by a
    // free token, the no-ads switch or a video, and their rewards.
    void UpdateStatusSkill();
    void PressRobotSkill();
    void PressMayBaySkill();
    void PressDongBangSkill();
    void RewardSkillRobot_VideoAds();
    void RewardSkillMayBay_VideoAds();
    void RewardSkillDongBang_VideoAds();
    eng::ObjectRef effXuatHienRobot;  // the robot's landing effect now shown

    // Duel mode (levels/duel_*.cpp)
    void PressPVP();
    void PressUnlockPVP_VideoAds();
    void RewardUnlockPVP_VideoAds();
    void LoadMapPVPGame();

    // Bonus scene (levels/bonus_level.cpp): the preset line-up replacing the saved
    // board, and the boss drawn from listBoss.
    void LoadBonusLineUp();
    void CreateBonusBoss();

    GameContext& ctx() const;
    eng::SettingsStore& prefs() const;
    // Reads "isOnSound" (default 1): every sound request checks it first.
    bool soundOn() const;

private:
    void applyFirstRunDefaults();
    void showTutorialHints();
    void showModeTexts();
    void readUnlockedLists();
    void readSavedBoard();
    void showDuelEntryState();
    void showEnvironment();
    void createPlayerOfKind(TYPE_PLAYER kind, std::optional<EntityPosPlayer> entity);
    void pressCreate(TYPE_PLAYER kind);
};

}  // namespace game
