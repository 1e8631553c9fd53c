#pragma once

#include "app/command_line.h"
#include "engine/core/engine.h"

namespace app {

// The scene a run starts in: the window, headless runs and the bot begin at the
// splash; scenario scripts in the game scene, whose first frame writes the
// first-run defaults the scripts build on (a script can `load SceneSplash`).
const char* startSceneFor(RunMode mode);

// Registers every scene the program can load. The platform services the scenes use
// are handed to the engine (Engine::setService) by whoever owns them.
void registerScenes(eng::Engine& engine);

}  // namespace app
