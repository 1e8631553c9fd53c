#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace eng {
class Collider;
}

namespace game {

class PlayerController;

// One board cell: its coordinates, its ground highlight and the heroes counted on
// it while a hero is dragged (the cell side of the drag-and-merge overlap rules).
class ItemGridControl : public eng::Cloneable<ItemGridControl> {
public:
    int Index = 0;
    int indexColumn = 0;
    int indexRow = 0;
    eng::ObjectRef GroundMaterial;                   // the child whose renderer shows the ground
    std::vector<std::string> listGroundMaterial;     // [0] normal, [1] highlighted
    std::vector<eng::ObjectRef> listLineChild;       // line decorations
    std::vector<eng::ObjectRef> listPlayerGrid;      // heroes counted on this cell
    bool isSelected = false;                         // the highlight is on

    void SelectedItem();
    void UnSelectItem();
    // Shows a ground material on the cell's renderer.
    void showMaterial(const std::string& material);

    void onTriggerEnter(eng::Collider& other) override { onTriggerStay(other); }
    void onTriggerStay(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;

    void visitRefs(eng::RefVisitor& v) override;

private:
    // The hero an overlap is about, or null when the rules do not apply to it.
    PlayerController* heroForRules(eng::Collider& other);
};

}  // namespace game
