#include "app/scenes.h"

#include "game/scenes/scene_names.h"

#include "app/sandbox/sandbox_scene.h"

namespace app {

const char* const kStartScene = game::kSceneGame;

// The game's scenes are registered by game::setUpGame; the developer sandbox is
// added here.
void registerScenes(eng::Engine& engine) { engine.registerScene(kSandboxScene, buildSandbox); }

}  // namespace app
