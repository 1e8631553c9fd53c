#include "app/cell_highlight.h"

#include "app/sandbox/sandbox_cell.h"

namespace app {

std::optional<bool> cellHighlight(const eng::SceneObject& cell) {
    if (const auto* c = cell.getComponent<SandboxCell>()) return c->highlighted();
    return std::nullopt;
}

}  // namespace app
