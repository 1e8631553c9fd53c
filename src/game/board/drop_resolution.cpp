/*
 * Settles where a released hero ends up: back where it was pressed, on an empty cell, or fused
 * with an equal hero into one a level higher. DragPlayer::release calls resolveDrop, which picks
 * the outcome and calls merge only for a matching pair. Records are found by column and row, so
 * the record list, listAllPlayer and the hero's own indexes have to change together. release then
 * saves the board and reads target, which merge points at the new hero.
 */
#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/settings/settings_store.h"
#include "game/board/board_format.h"
#include "game/board/drag_player.h"
#include "game/board/item_grid_control.h"
#include "game/core/constance_game.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/player_controller.h"
#include "game/core/saved_keys.h"
#include "game/core/sound_manager.h"

namespace game {

namespace {

// Erases the first record on the cell and does nothing when there is none.
void removeRecord(GameManager& gm, int column, int row) {
    auto& list = gm.listInfoPlayer;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const EntityInfoPlayer& r) { return r.indexColumn == column && r.indexRow == row; });
    if (it != list.end()) list.erase(it);
}

void unselect(eng::SceneObject& cell) {
    if (auto* grid = cell.getComponent<ItemGridControl>()) grid->UnSelectItem();
}

glm::vec3 onCell(const eng::SceneObject& cell, const eng::SceneObject& hero) {
    const glm::vec3 c = cell.position();
    return {c.x, hero.position().y, c.z};
}

}  // namespace

void DragPlayer::resolveDrop(PlayerController& h) {
    GameManager* gm = GameContext::of(engine()).gameManager.get();
    eng::SceneObject& heroObject = h.object();
    const auto springBack = [&] { heroObject.setPosition(tempPosPlayer); };
    if (gm == nullptr || !h.isMovedPlayer) return springBack();
    eng::SceneObject* cell = h.CellSelectedObject.get();
    if (cell == nullptr) return springBack();
    auto* grid = cell->getComponent<ItemGridControl>();
    if (grid == nullptr) return springBack();

    // With playerDel set, the drop ends as a merge or a spring back, never as a move.
    if (eng::SceneObject* del = playerDel.get()) {
        auto* o = del->getComponent<PlayerController>();
        // Kind, level and object name must all agree, and the other hero must belong to the
        // selected cell. The test against &h keeps a hero from merging with itself.
        const bool twin = o != nullptr && o != &h && o->typePlayer == h.typePlayer && o->indexLevel == h.indexLevel &&
                          del->name() == heroObject.name() && o->indexColumn == grid->indexColumn &&
                          o->indexRow == grid->indexRow;
        if (twin) return merge(h, *o, *cell);
        unselect(*cell);
        return springBack();
    }

    // A move needs an empty cell. The overlap rules only latch one, except the first
    // tutorial step's cell, which takes the warrior even when another stands there:
    // two records on one cell would lose heroes at the next load, so it returns.
    const EntityInfoPlayer* occupant = gm->GetInfoPlayerFromList(grid->indexColumn, grid->indexRow);
    // A hero's own record does not count as an occupant, so dropping it on its own cell recentres
    // it there.
    const bool ownCell = h.indexColumn == grid->indexColumn && h.indexRow == grid->indexRow;
    if (occupant != nullptr && !ownCell) {
        unselect(*cell);
        return springBack();
    }

    // Move onto the empty cell; the record goes to the end of the lists.
    heroObject.setPosition(onCell(*cell, heroObject));
    EntityInfoPlayer* rec = gm->GetInfoPlayerFromList(h.indexColumn, h.indexRow);
    if (rec != nullptr) {
        // Copied before the removal, because a pointer into the list would not survive the erase.
        EntityInfoPlayer moved = *rec;
        // Must run while h still holds its old indexes, as they are the key to the record.
        removeRecord(*gm, h.indexColumn, h.indexRow);
        std::erase(gm->listAllPlayer, heroObject.ref());
        moved.indexColumn = grid->indexColumn;
        moved.indexRow = grid->indexRow;
        h.indexColumn = grid->indexColumn;
        h.indexRow = grid->indexRow;
        gm->listInfoPlayer.push_back(moved);
        gm->listAllPlayer.push_back(heroObject.ref());
    }
    unselect(*cell);
}

// Expects resolveDrop's checks to have passed: the manager and the cell's ItemGridControl are used
// without a null test.
void DragPlayer::merge(PlayerController& h, PlayerController& o, eng::SceneObject& cell) {
    GameManager& gm = *GameContext::of(engine()).gameManager.get();
    auto* grid = cell.getComponent<ItemGridControl>();
    // The merged hero's record; the fresh unit below is spawned from it, so the
    // board record is the one place its level is written.
    const EntityInfoPlayer merged{grid->indexColumn, grid->indexRow, h.typePlayer, h.indexLevel + 1};
    const TYPE_PLAYER kind = merged.typePlayer;
    const int newLevel = merged.indexLevel;
    eng::SceneObject& heroObject = h.object();

    // Placed first because the new hero is spawned at this position further down.
    heroObject.setPosition(onCell(cell, heroObject));
    grid->listPlayerGrid.clear();
    removeRecord(gm, o.indexColumn, o.indexRow);
    std::erase(gm.listAllPlayer, o.objectRef());
    // h still has its old indexes here, so this finds the dragged hero's record. Two heroes of
    // level index 2 leave one record of 3 on the target cell.
    if (gm.GetInfoPlayerFromList(h.indexColumn, h.indexRow) != nullptr) {
        removeRecord(gm, h.indexColumn, h.indexRow);
        gm.listInfoPlayer.push_back(merged);
    }
    h.indexColumn = grid->indexColumn;
    h.indexRow = grid->indexRow;
    engine().destroy(o.objectRef());
    playerDel.reset();

    const eng::ObjectRef fresh = gm.spawnHeroAt(merged, heroObject.position());
    if (kind == TYPE_PLAYER::ATK_NEAR) playSoundIndexed(engine(), &SoundManager::PlayAudioNearByIndex, newLevel);
    if (kind == TYPE_PLAYER::ATK_FAR) playSoundIndexed(engine(), &SoundManager::PlayAudioFarByIndex, newLevel);

    // From here on only the copies kind and newLevel are used, not the destroyed hero's fields.
    std::erase(gm.listAllPlayer, heroObject.ref());
    engine().destroy(heroObject.ref());
    // release() clears isSelected through target, so it must name the new hero rather than the
    // destroyed one.
    target = fresh;
    if (eng::SceneObject* f = fresh.get()) {
        auto* pc = f->getComponent<PlayerController>();
        if (pc != nullptr && pc->EffectMerge) pc->EffectMerge->setActive(true);
        waitHideEffectMerge(fresh);
    }

    // What follows is for the first time this kind reaches this level, so the question must be
    // asked before recordUnlockedLevel.
    if (gm.isLevelUnlocked(kind, newLevel)) return;
    eng::SettingsStore& prefs = gm.prefs();
    // A newly unlocked melee level at tutorial step 2 ends the tutorial and shows the attack
    // buttons. Storing 1 keeps this block from running again.
    if (kind == TYPE_PLAYER::ATK_NEAR && prefs.getInt(keys::kTutorial, 0) == 0 &&
        prefs.getInt(keys::kStepTutorial, 0) == 2) {
        eng::setActive(eng::refAt(gm.listStepTutorial2, 1), false);
        eng::setActive(gm.listBtnATK, true);
        prefs.setInt(keys::kTutorial, 1);
    }
    gm.recordUnlockedLevel(kind, newLevel);
    gm.openUnlockPanel(kind, newLevel);
    if (kind != TYPE_PLAYER::ATK_PHEP) gm.CheckIndexLevelPlayerOffer();
}

}  // namespace game
