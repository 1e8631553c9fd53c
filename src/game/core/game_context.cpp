/*
 * Fetches the game context and settings store from the engine as references, so both must be
 * present before the first call; the asserts check this only without NDEBUG.
 */
#include "game/core/game_context.h"

#include <cassert>

namespace game {

GameContext& GameContext::of(const eng::Engine& engine) {
    GameContext* ctx = engine.service<GameContext>();
    assert(ctx != nullptr && "the app registers the game context before loading a game scene");
    return *ctx;
}

eng::SettingsStore& prefsOf(const eng::Engine& engine) {
    eng::SettingsStore* store = engine.settings();
    assert(store != nullptr && "the game runs with a settings store");
    return *store;
}

}  // namespace game
