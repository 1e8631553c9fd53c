#pragma once

#include <string>

namespace eng {
class Engine;
}

namespace game {

// Sends one analytics event by name. Until the analytics service has reported
// that it is ready (ConstanceGame::IS_COMPLETE_ANALYTICS) events are dropped.
// Ready events go to the debug log as "Analytics event: <name>" for as long as
// no analytics service client is wired in.
void sendGameEvent(const eng::Engine& engine, const std::string& name);

}  // namespace game
