/*
 * Keeps a cell's highlight flag and, when the object also has a mesh, recolours it to match:
 * yellow for on, green for off.
 */
#include "app/sandbox/sandbox_cell.h"

#include "engine/core/scene_object.h"
#include "engine/render/mesh_renderer.h"

namespace app {

namespace {
const glm::vec4 kNormalColor{0.42f, 0.58f, 0.34f, 1.0f};
const glm::vec4 kHighlightColor{0.95f, 0.84f, 0.30f, 1.0f};
}  // namespace

void SandboxCell::setHighlighted(bool on) {
    highlighted_ = on;
    if (auto* mesh = getComponent<eng::MeshRenderer>()) mesh->color = on ? kHighlightColor : kNormalColor;
}

}  // namespace app
