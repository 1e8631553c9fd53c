#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "frontend/draw_order/screen_tri.h"
#include "frontend/mesh/mesh.h"
#include "frontend/projection/projector.h"

namespace frontend {

// How one MeshRenderer shows its mesh: where (mesh space to world, the renderer's
// offset and size included), in which colour, lit or glowing.
struct MeshPlacement {
    const Mesh* mesh = nullptr;
    glm::mat4 model{1.0f};
    glm::vec4 tint{1.0f};  // material colour x renderer colour
    bool glow = false;     // the material is drawn unlit

    bool operator==(const MeshPlacement& o) const {
        return mesh == o.mesh && model == o.model && tint == o.tint && glow == o.glow;
    }
};

// Turns placed meshes into screen triangles: each face turned away from the camera
// dropped (unless two-sided), lit by one fixed light, cut at the near plane and at
// the viewport (with a small guard), its corners in viewport pixels.
class MeshProjector {
public:
    explicit MeshProjector(const ViewProjector& view) { setView(view); }
    void setView(const ViewProjector& view);

    // Appends the mesh's visible triangles.
    void project(const MeshPlacement& placed, std::vector<ScreenTri>& out);

private:
    void addTriangle(const glm::vec3 cam[3], glm::vec4 color, Layer layer, std::vector<ScreenTri>& out) const;

    ViewProjector view_{eng::Perspective{}};
    glm::vec2 clipMin_{0.0f};
    glm::vec2 clipMax_{0.0f};
    std::vector<glm::vec3> world_;  // the mesh's corners placed in the world
    std::vector<glm::vec3> seen_;   // and seen from the camera
};

}  // namespace frontend
