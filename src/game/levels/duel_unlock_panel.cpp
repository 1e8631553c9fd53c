/*
 * Plays the click sound, stores kUnlockPVP as 1 and then hides the panel by deactivating the
 * object it sits on.
 */
#include "game/levels/duel_unlock_panel.h"

#include "engine/core/scene_object.h"
#include "engine/settings/settings_store.h"
#include "game/core/game_context.h"
#include "game/core/saved_keys.h"
#include "game/core/sound_manager.h"

namespace game {

void UnlockModeOnline::PressClose() {
    playClick(engine());
    prefsOf(engine()).setInt(keys::kUnlockPVP, 1);
    object().setActive(false);
}

}  // namespace game
