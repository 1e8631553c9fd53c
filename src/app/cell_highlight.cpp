/*
 * Looks for the sandbox's own cell component first and for the game's grid component only when
 * that one is absent.
 */
#include "app/cell_highlight.h"

#include "app/sandbox/sandbox_cell.h"
#include "game/board/item_grid_control.h"

namespace app {

std::optional<bool> cellHighlight(const eng::SceneObject& cell) {
    if (const auto* c = cell.getComponent<SandboxCell>()) return c->highlighted();
    if (const auto* c = cell.getComponent<game::ItemGridControl>()) return c->isSelected;
    return std::nullopt;
}

}  // namespace app
