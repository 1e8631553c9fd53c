/*
 * Builds two unlit burst meshes around the origin of the unit mesh. The merge effect is coloured
 * through tinted(), so it follows the tint, while the hit effect uses fixed() colours of its own.
 * Both aim their spikes along unit directions and finish with a small sphere in the middle.
 */
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "frontend/art/meshes/mesh_catalog.h"
#include "frontend/mesh/mesh_builder.h"

namespace frontend::meshes {

// A glowing ring around the hero's feet with rays bursting up and out.
Mesh effectMerge() {
    Mesh m;
    MeshBuilder b(m);
    b.unlit(true).twoSided(true);
    b.tinted().torus({0, -0.42f, 0}, 0.42f, 0.035f, 20, 4);
    b.tinted({1.0f, 1.0f, 1.0f, 0.55f}).torus({0, -0.1f, 0}, 0.34f, 0.022f, 18, 4);
    constexpr int rays = 10;
    for (int i = 0; i < rays; ++i) {
        // Ten rays stand 36 degrees apart; ray 5 points along -x.
        const float a = glm::two_pi<float>() * static_cast<float>(i) / rays;
        const glm::vec3 out(std::cos(a), 0.0f, std::sin(a));
        b.tinted({1.0f, 1.0f, 0.85f, 1.0f});
        // Each ray starts at the lower ring's height but inside its 0.42 radius, and rises at
        // about 58 degrees (1.6 up for 1 out).
        spike(b, out * 0.3f + glm::vec3(0, -0.42f, 0), glm::normalize(out + glm::vec3(0, 1.6f, 0)), 0.55f, 0.045f);
    }
    b.tinted({1.0f, 1.0f, 1.0f, 0.9f}).sphere({0, 0.05f, 0}, glm::vec3(0.09f), 8, 4);
    return m;
}

// A bright star burst: a hot core with spikes thrown in every direction.
Mesh effectHit() {
    Mesh m;
    MeshBuilder b(m);
    b.unlit(true);
    // Lengths differ slightly, so each direction is normalized before use; a zero vector here
    // would normalize to NaN.
    const glm::vec3 dirs[] = {{1, 0.2f, 0},       {-1, 0.3f, 0},        {0, 1, 0},
                              {0.2f, -1, 0},      {0, 0.2f, 1},         {0, 0.1f, -1},
                              {0.7f, 0.7f, 0.3f}, {-0.7f, 0.6f, -0.3f}, {0.6f, -0.5f, -0.6f}};
    for (const glm::vec3& d : dirs) {
        b.fixed({1.0f, 0.62f, 0.18f, 0.95f});
        spike(b, {0, 0, 0}, glm::normalize(d), 0.5f, 0.08f);
    }
    b.fixed({1.0f, 0.95f, 0.65f, 1.0f}).sphere({0, 0, 0}, glm::vec3(0.2f), 8, 5);
    return m;
}

}  // namespace frontend::meshes
