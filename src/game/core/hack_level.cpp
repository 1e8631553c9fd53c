/*
 * Writes LevelHack over the saved level on start; readSavedLevel clamps it when read.
 */
#include "game/core/hack_level.h"

#include "engine/settings/settings_store.h"
#include "game/core/game_context.h"
#include "game/core/saved_keys.h"

namespace game {

void HackLevel::start() { prefsOf(engine()).setInt(keys::kLevel, LevelHack); }

}  // namespace game
