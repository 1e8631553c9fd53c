/*
 * Fills the scene for the saved level. LoadMapLevel asks levelKind what the level holds, sets the
 * caption and then creates a boss, coin boxes or a normal enemy team. Normal levels use their
 * built-in row while there is one, and LoadEnemyGame draws a random team after that.
 */
#include <cstdint>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/ui_text.h"
#include "game/core/game_manager.h"
#include "game/core/saved_keys.h"
#include "game/core/saved_values.h"
#include "game/levels/boss_table.h"
#include "game/levels/enemy_spawn.h"
#include "game/levels/level_table.h"

namespace game {

namespace {

// Must match the number of rows in builtInLineUps, since it is the only upper bound checked before
// listMapLv is indexed.
constexpr int kTableRows = 50;

void setCaption(const eng::ComponentRef<eng::UiText>& caption, const char* text) {
    if (eng::UiText* t = caption.get()) t->text = text;
}

}  // namespace

// The bonus flag makes any level count as a boss level, whatever its index.
bool GameManager::isBossLevel(int levelIndex) const { return isBonusLevel || levelKind(levelIndex) == LevelKind::Boss; }

void GameManager::LoadMapLevel() {
    listMapLv = builtInLineUps();
    const int level = readSavedLevel(engine());
    switch (levelKind(level)) {
        case LevelKind::Boss: {
            setCaption(NameLevel_Txt, "BOSS");
            bool firstLevel5Load = false;
            if (level == 4) {
                const std::string key = keys::countRvLevel(5);
                const int count = prefs().getInt(key, 0);
                // The counter stops at 3. It is read back after the increment, so only the load
                // that turns 0 into 1 counts as the first.
                if (count <= 2) prefs().setInt(key, count + 1);
                firstLevel5Load = prefs().getInt(key, 0) == 1;
            }
            const BossChoice choice =
                bossOnLoad(level, firstLevel5Load, prefs().getInt(keys::kIndexBossItemMap, 0), engine().random());
            CreateBossByIndex(choice.bossNumber, choice.levelIndex);
            return;
        }
        case LevelKind::CoinBox:
            setCaption(NameLevel_Txt, "BONUS COIN");
            CreateBoxCoin_Farm(level);
            return;
        case LevelKind::Normal:
            setCaption(NameLevel_Txt, "");
            if (level >= kTableRows) {
                LoadEnemyGame();
            } else {
                spawnLineUp(*this, listMapLv[static_cast<size_t>(level)], level);
            }
            return;
    }
}

void GameManager::LoadEnemyGame() {
    const int archers = engine().random().rangeInt(2, 4);
    for (int j = 0; j < archers; ++j) {
        const int level = engine().random().rangeInt(0, 3);
        if (const eng::ObjectRef templ = heroTemplate(TYPE_PLAYER::ATK_FAR, level)) {
            spawnEnemy(templ, TYPE_PLAYER::ATK_FAR, level, j, "Enemy" + std::to_string(j));
        }
    }
    // The melee names start again at Enemy0.
    for (int j = 0; j < 3; ++j) {
        const int level = engine().random().rangeInt(0, 3);
        if (const eng::ObjectRef templ = heroTemplate(TYPE_PLAYER::ATK_NEAR, level)) {
            // Melee heroes start after the last archer marker: with 3 archers on markers 0 to 2,
            // they take 3 to 5.
            spawnEnemy(templ, TYPE_PLAYER::ATK_NEAR, level, archers + j, "Enemy" + std::to_string(j));
        }
    }
}

}  // namespace game
