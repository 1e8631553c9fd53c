/*
 * Handles overlaps and contacts from the hero's side while it is moved over the board. isSelected
 * and isMovedPlayer together let the hero latch onto a cell, and isTriggerGrid then holds that
 * latch until an exit. isCollisionPlayer records contact with a hero it could merge with.
 * ItemGridControl sets the same flags from the cell's side, and DragPlayer's playerDel is dropped
 * when an overlap or contact ends.
 */
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "game/board/drag_player.h"
#include "game/board/item_grid_control.h"
#include "game/core/constance_game.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/game_manager_ref.h"
#include "game/core/player_controller.h"

namespace game {

namespace {

constexpr int kTopLevel = ConstanceGame::NUMBER_PLAYER - 1;

void unselect(eng::SceneObject& cell) {
    if (auto* grid = cell.getComponent<ItemGridControl>()) grid->UnSelectItem();
}

}  // namespace

GameManager* PlayerController::gameManager() const { return liveGameManager(GameContext::of(engine())); }

// The overlap rules wake the hero's body before they act. Bodies never sleep here
// (eng::Body), so the handlers below skip looking for one.

void PlayerController::onTriggerStay(eng::Collider& other) {
    eng::SceneObject& x = other.object();
    if (!x.compareTag("Grid")) return;
    if (isTriggerGrid) return;  // a latched cell: nothing at all
    // Takes this cell as the drop target and remembers its index; the latch makes later steps,
    // including those of other cells, return early.
    if (isSelected && isMovedPlayer) {
        auto* grid = x.getComponent<ItemGridControl>();
        if (grid != nullptr) {
            grid->SelectedItem();
            indexGridCurrent = grid->Index;
        }
        CellSelectedObject = x.ref();
        isTriggerGrid = true;
        return;
    }
    // Without a matching hero in contact the move is refused and the cell goes dark. With one,
    // both are left as they are, so a merge can still go ahead.
    if (!isCollisionPlayer) {
        isMovedPlayer = false;
        unselect(x);
    }
    CellSelectedObject.reset();
}

void PlayerController::onTriggerExit(eng::Collider& other) {
    eng::SceneObject& x = other.object();
    if (!x.compareTag("Grid")) return;
    CellSelectedObject.reset();
    unselect(x);
    // Keeps the cell's count right even during a fight, when the cell's own exit rule does
    // nothing.
    if (auto* grid = x.getComponent<ItemGridControl>()) std::erase(grid->listPlayerGrid, objectRef());
    if (DragPlayer* drag = GameContext::of(engine()).dragPlayer.get()) drag->playerDel.reset();
    isTriggerGrid = false;
}

void PlayerController::onContactStay(eng::Collider& other) {
    eng::SceneObject& x = other.object();
    if (x.compareTag("Player")) {
        auto* o = x.getComponent<PlayerController>();
        // The same test the cell uses for counting a second hero: equal kind and level, below the
        // top level.
        if (o != nullptr && o->typePlayer == typePlayer && o->indexLevel == indexLevel && indexLevel < kTopLevel) {
            isCollisionPlayer = true;
        } else {
            isCollisionPlayer = false;
            isMovedPlayer = false;
        }
    } else if (!isTriggerGrid) {
        // Contact with something other than a hero ends the move, unless a cell is already
        // latched.
        isMovedPlayer = false;
    }
}

void PlayerController::onContactExit(eng::Collider& other) {
    if (!other.object().compareTag("Player")) return;
    isCollisionPlayer = false;
    if (DragPlayer* drag = GameContext::of(engine()).dragPlayer.get()) drag->playerDel.reset();
}

}  // namespace game
