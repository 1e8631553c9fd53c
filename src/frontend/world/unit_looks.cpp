/*
 * Picks the model name to draw for a mesh renderer, composing it from mesh, level and side for
 * heroes.
 */
#include "frontend/world/unit_looks.h"

#include <string_view>

#include "engine/core/scene_object.h"
#include "engine/render/mesh_renderer.h"

namespace frontend {

namespace {

constexpr std::string_view kLevelMaterial = "hero_level_";

// The level a material names, or -1.
int levelOf(std::string_view material) {
    // Exactly one character may follow the prefix: "hero_level_7" gives 7, while "hero_level_12"
    // fails on length.
    if (material.size() != kLevelMaterial.size() + 1 || material.substr(0, kLevelMaterial.size()) != kLevelMaterial)
        return -1;
    const char d = material.back();
    return d >= '0' && d <= '9' ? d - '0' : -1;
}

bool isHeroModel(std::string_view mesh) { return mesh == "hero_near" || mesh == "hero_far" || mesh == "hero_phep"; }

const char* sideOf(const eng::SceneObject& object) {
    for (const eng::SceneObject* o = &object; o != nullptr; o = o->parent().get()) {
        if (o->compareTag("Enemy")) return "foe";
        if (o->compareTag("Player")) return "own";
    }
    return "none";
}

}  // namespace

// The result refers either to the renderer's own mesh name or to `scratch`, so use it before
// either changes. A "hero_near" of level 3 below an "Enemy" object gives "hero_near:3:foe".
const std::string& drawnMeshName(const eng::SceneObject& object, const eng::MeshRenderer& renderer,
                                 std::string& scratch) {
    const int level = levelOf(renderer.material);
    if (level < 0 || !isHeroModel(renderer.mesh)) return renderer.mesh;
    scratch = renderer.mesh;
    scratch += ':';
    scratch += static_cast<char>('0' + level);
    scratch += ':';
    scratch += sideOf(object);
    return scratch;
}

}  // namespace frontend
