#pragma once

#include "engine/core/engine.h"

namespace app {

// The scene a run starts in.
extern const char* const kStartScene;

// Registers every scene the program can load. The platform services the scenes use
// are handed to the engine (Engine::setService) by whoever owns them.
void registerScenes(eng::Engine& engine);

}  // namespace app
