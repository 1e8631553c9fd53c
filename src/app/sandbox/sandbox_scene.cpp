/*
 * Places cells 1.1 units apart, so cell (2,0) sits at (0, 0, -4.6), and builds the world before
 * the UI.
 */
#include "app/sandbox/sandbox_scene.h"

namespace app {

glm::vec3 sandboxCellPosition(int column, int row) {
    return glm::vec3(static_cast<float>(column) * 1.1f - 2.2f, 0.0f, static_cast<float>(row) * 1.1f - 4.6f);
}

void buildSandbox(eng::Engine& engine) {
    buildSandboxWorld(engine);
    buildSandboxUi(engine);
}

}  // namespace app
