#include <cstdint>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/settings/settings_store.h"
#include "game/core/game_manager.h"
#include "game/core/saved_keys.h"

namespace game {

// Called with the level index just won: every tenth level moves on to the next of
// the five environments; the first four unlocks also queue the new-land panel.
void GameManager::LoadIconMapLevel(int currentLv) {
    if (currentLv < 0) {
        engine().log().error("environment advance asked for level " + std::to_string(currentLv) + "; ignored");
        return;
    }
    const int64_t number = static_cast<int64_t>(currentLv) + 1;
    if (number % 10 != 0) return;
    if (number < 50) {
        prefs().setInt(keys::kIndexImgMap, static_cast<int>(number / 10));
        prefs().setInt(keys::kPopUpImgMap, 1);
    } else {
        prefs().setInt(keys::kIndexImgMap, static_cast<int>((number / 10) % 5));
    }
}

}  // namespace game
