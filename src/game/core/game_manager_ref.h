#pragma once

#include "engine/core/scene_object.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"

namespace game {

// The scene's manager, or null. Resolved inline: the board's overlap rules ask for
// it for every hero and cell pair, every frame.
inline GameManager* liveGameManager(const GameContext& ctx) {
    eng::Component* c = ctx.gameManager.getBaseInline();
    return c != nullptr ? eng::castComponent<GameManager>(c) : nullptr;
}

}  // namespace game
