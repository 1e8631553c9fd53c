#include "game/core/hack_level.h"

#include "engine/settings/settings_store.h"
#include "game/core/game_context.h"

namespace game {

void HackLevel::start() { prefsOf(engine()).setInt("level", LevelHack); }

}  // namespace game
