#include "app/scenes.h"

#include "app/sandbox/sandbox_scene.h"
#include "game/core/scene_names.h"

namespace app {

const char* startSceneFor(RunMode mode) { return mode == RunMode::Script ? game::kSceneGame : game::kSceneSplash; }

// The game's scenes are registered by game::setUpGame; the developer sandbox is
// added here.
void registerScenes(eng::Engine& engine) { engine.registerScene(kSandboxScene, buildSandbox); }

}  // namespace app
