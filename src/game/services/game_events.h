#pragma once

#include <string>

namespace eng {
class Engine;
}

namespace game {

// Sends one game event by name, with no parameters: while the analytics service is
// ready (ConstanceGame::IS_COMPLETE_ANALYTICS) it is written to the debug log as
// "Analytics event: <name>" and reported to the analytics service; before that, or
// when the service said it cannot be used, it is dropped (never queued for later).
void sendGameEvent(const eng::Engine& engine, const std::string& name);

}  // namespace game
