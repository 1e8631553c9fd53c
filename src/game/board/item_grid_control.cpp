/*
 * Decides, from the cell's side, whether a hero overlapping it may be dropped or merged there.
 * Each overlap step filters the hero through heroForRules, updates listPlayerGrid, and then sets
 * flags on the heroes, the merge pair on DragPlayer and the cell's highlight. PlayerController
 * reads those flags in its own overlap rules, so the two classes must change together. Leaving the
 * cell undoes the hero's entry and its link to the cell.
 */
#include "game/board/item_grid_control.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/settings/settings_store.h"
#include "game/board/drag_player.h"
#include "game/core/constance_game.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/game_manager_ref.h"
#include "game/core/player_controller.h"
#include "game/core/saved_keys.h"

namespace game {

namespace {

// Index of the last level; heroes there have nothing to merge into.
constexpr int kTopLevel = ConstanceGame::NUMBER_PLAYER - 1;

bool sameKindAndLevel(const PlayerController& a, const PlayerController& b) {
    return a.typePlayer == b.typePlayer && a.indexLevel == b.indexLevel;
}

}  // namespace

// Does nothing when the ground child or its renderer is gone.
void ItemGridControl::showMaterial(const std::string& material) {
    eng::SceneObject* ground = GroundMaterial.get();
    if (ground == nullptr) return;
    // Heroes standing on a cell ask for the same material every step: only a change is written.
    if (auto* r = ground->getComponent<eng::MeshRenderer>(); r != nullptr && r->material != material) {
        r->material = material;
    }
}

// The flag is set even when the list has no second material; the ground then keeps its look.
// CreateGrid fills the list only outside bonus levels.
void ItemGridControl::SelectedItem() {
    isSelected = true;
    if (listGroundMaterial.size() > 1) showMaterial(listGroundMaterial[1]);
}

// Touches the highlight alone: heroes counted in listPlayerGrid stay counted.
void ItemGridControl::UnSelectItem() {
    isSelected = false;
    if (!listGroundMaterial.empty()) showMaterial(listGroundMaterial[0]);
}

void ItemGridControl::visitRefs(eng::RefVisitor& v) {
    v.visit(GroundMaterial);
    for (auto& r : listLineChild) v.visit(r);
    for (auto& r : listPlayerGrid) v.visit(r);
}

PlayerController* ItemGridControl::heroForRules(eng::Collider& other) {
    // The cell's rules rest during a fight. They wake the cell's body first, but
    // bodies never sleep here (eng::Body), so there is nothing to wake.
    const GameManager* gm = liveGameManager(GameContext::of(engine()));
    // With no live manager the rules still run; only a started fight stops them.
    if (gm != nullptr && gm->isStartFight) return nullptr;
    eng::SceneObject& heroObject = other.object();
    return heroObject.compareTag("Player") ? heroObject.getComponent<PlayerController>() : nullptr;
}

// Also runs on the first step of an overlap, since onTriggerEnter forwards here. It counts the
// hero first and then acts on how many heroes the cell holds.
void ItemGridControl::onTriggerStay(eng::Collider& other) {
    PlayerController* h = heroForRules(other);
    if (h == nullptr) return;
    GameContext& ctx = GameContext::of(engine());
    eng::SceneObject& heroObject = h->object();
    eng::SettingsStore& prefs = prefsOf(engine());
    const bool tutorialStep1 = prefs.getInt(keys::kTutorial, 0) == 0 && prefs.getInt(keys::kStepTutorial, 0) == 1;
    // During this tutorial step the other heroes are ignored completely, so they are neither
    // counted nor changed.
    if (tutorialStep1 && heroObject.name() != "PlayerNear_0(Clone)") return;

    // Must come before the code below, which dereferences the list's entries without testing them.
    std::erase_if(listPlayerGrid, [](const eng::ObjectRef& r) { return !r; });
    // A hero already latched to a cell by PlayerController::onTriggerStay keeps its state until an
    // exit clears the latch.
    if (h->isTriggerGrid) return;

    const eng::ObjectRef hRef = heroObject.ref();
    // The first hero is counted unconditionally; later ones only if they could merge with it. With
    // a level 2 melee hero listed, another level 2 melee hero joins, while a level 3 one or an
    // archer does not.
    if (listPlayerGrid.empty()) {
        listPlayerGrid.push_back(hRef);
    } else if (auto* first = listPlayerGrid.front()->getComponent<PlayerController>()) {
        const bool listed = std::find(listPlayerGrid.begin(), listPlayerGrid.end(), hRef) != listPlayerGrid.end();
        if (sameKindAndLevel(*first, *h) && first->indexLevel < kTopLevel && !listed) listPlayerGrid.push_back(hRef);
    }

    DragPlayer* drag = ctx.dragPlayer.get();
    if (tutorialStep1) {
        // Matches the name CreateGrid gives to column 2, row 2, so a change to that name format
        // must be made here too.
        if (object().name() == "Ground (2,2)" && heroObject.name() == "PlayerNear_0(Clone)") {
            if (drag != nullptr) {
                drag->isTutorialStep1 = true;
                drag->playerDel.reset();
            }
            // Lets the hero's own rule latch onto this cell, as it requires isMovedPlayer.
            h->isMovedPlayer = true;
            h->isTriggerGrid = false;
            h->CellSelectedObject.reset();
            SelectedItem();
        } else {
            if (drag != nullptr) drag->isTutorialStep1 = false;
            UnSelectItem();
            h->isCollisionPlayer = false;
            h->isMovedPlayer = false;
        }
        return;
    }

    // One counted hero: either it is the one being dragged, and the cell lights up as a drop
    // target, or it rests here and the overlapping hero is refused by clearing its flags. A hero
    // of another level over an occupied cell takes the second path, because it was never added to
    // the list.
    if (listPlayerGrid.size() == 1) {
        auto* a = listPlayerGrid.front()->getComponent<PlayerController>();
        if (a != nullptr && !a->isTriggerGrid && a->isSelected) {
            SelectedItem();
            return;
        }
        h->isCollisionPlayer = false;
        h->isMovedPlayer = false;
    } else if (listPlayerGrid.size() == 2) {
        eng::SceneObject* firstObj = listPlayerGrid[0].get();
        eng::SceneObject* secondObj = listPlayerGrid[1].get();
        auto* first = firstObj->getComponent<PlayerController>();
        auto* second = secondObj->getComponent<PlayerController>();
        if (first == nullptr || second == nullptr) return;
        // Names must agree as well as kind and level before the two are offered as a merge.
        if (firstObj->name() != secondObj->name() || first->indexLevel >= kTopLevel) return;
        // The selected hero is taken as the dragged one; if the first is not selected, the second
        // is assumed to be.
        PlayerController* d = first->isSelected ? first : second;
        PlayerController* s = d == first ? second : first;
        if (drag != nullptr) {
            drag->target = d->objectRef();
            drag->playerDel = s->objectRef();
        }
        // Marks the dragged hero as having a match here, so its own overlap rule keeps
        // isMovedPlayer and may latch it.
        d->CellSelectedObject = objectRef();
        d->isCollisionPlayer = true;
        d->isMovedPlayer = true;
        SelectedItem();
    } else {
        // Three or more counted heroes: no pair can be chosen, so the drop is refused.
        UnSelectItem();
        h->isCollisionPlayer = false;
        h->isMovedPlayer = false;
    }
}

void ItemGridControl::onTriggerExit(eng::Collider& other) {
    PlayerController* h = heroForRules(other);
    if (h == nullptr) return;
    GameContext& ctx = GameContext::of(engine());
    eng::SceneObject& heroObject = h->object();
    // Allows the hero to latch onto the next cell it enters.
    h->isMovedPlayer = true;
    h->isTriggerGrid = false;
    h->CellSelectedObject.reset();
    if (DragPlayer* drag = ctx.dragPlayer.get()) drag->playerDel.reset();
    // The hero's own exit rule erases the same entry; whichever runs second finds nothing to
    // remove.
    std::erase(listPlayerGrid, heroObject.ref());
}

}  // namespace game
