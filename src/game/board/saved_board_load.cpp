/*
 * Fills the in-memory lists from saved text at start-up, without spawning heroes or writing
 * anything back. Both reads replace what the list held before.
 */
#include <string>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/settings/settings_store.h"
#include "game/board/board_format.h"
#include "game/core/game_manager.h"
#include "game/core/hero_kinds.h"
#include "game/core/saved_keys.h"

namespace game {

// Start-up reads of the saved board and of each kind's levels reached; bad
// entries are dropped with one log line per list.
void GameManager::readUnlockedLists() {
    for (const HeroKind& kind : kHeroKinds) {
        const ParsedLevels parsed = parseLevelList(prefs().getString(kind.unlockedKey, ""));
        // Rejected entries stay in the saved text until recordUnlockedLevel next saves this kind's
        // list.
        unlockedLevels(kind.kind) = parsed.levels;
        if (!parsed.rejected.empty()) {
            engine().log().error(std::string("saved ") + kind.unlockedKey + " has " +
                                 std::to_string(parsed.rejected.size()) +
                                 " bad entries (first: " + parsed.rejected.front() + "); they are ignored");
        }
    }
}

void GameManager::readSavedBoard() {
    const ParsedBoard parsed = parseBoard(prefs().getString(keys::kListContainerPlayer, ""));
    // This is the text SaveInfoPlayer writes, so parseBoard and composeBoard must agree on the
    // format. Dropped records leave their cells free for GetPosPlayerCreate.
    listInfoPlayer = parsed.records;
    if (!parsed.rejected.empty()) {
        engine().log().error("saved board has " + std::to_string(parsed.rejected.size()) +
                             " bad records (first: " + parsed.rejected.front() + "); they are left off the board");
    }
}

}  // namespace game
