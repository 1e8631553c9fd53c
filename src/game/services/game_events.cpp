#include "game/services/game_events.h"

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "game/core/game_context.h"

namespace game {

void sendGameEvent(const eng::Engine& engine, const std::string& name) {
    if (!GameContext::of(engine).constance.IS_COMPLETE_ANALYTICS.load()) return;
    engine.log().info("Analytics event: " + name);
}

}  // namespace game
