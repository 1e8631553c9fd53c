#include "app/scenes.h"

#include "app/sandbox/sandbox_scene.h"

namespace app {

// The sandbox until the game's own scenes are registered here.
const char* const kStartScene = kSandboxScene;

void registerScenes(eng::Engine& engine) { engine.registerScene(kSandboxScene, buildSandbox); }

}  // namespace app
