#pragma once

#include <string>

namespace eng {
class SceneObject;
class MeshRenderer;
}  // namespace eng

namespace frontend {

// The name of the model the front end draws for a mesh renderer. A hero's model
// ("hero_near", "hero_far", "hero_phep") whose material names its level
// ("hero_level_0" .. "hero_level_9") is drawn as that level's model on the base of
// the side its unit fights for: the nearest object up the tree tagged "Enemy" is a
// foe, one tagged "Player" is yours (enemies are copies of the heroes' templates,
// so only the unit's tag tells the two apart). The name is "<mesh>:<level>:own",
// ":foe" or ":none" (no side found), kept in `scratch`. Anything else is drawn by
// its own mesh name.
const std::string& drawnMeshName(const eng::SceneObject& object, const eng::MeshRenderer& renderer,
                                 std::string& scratch);

}  // namespace frontend
