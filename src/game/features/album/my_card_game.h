#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace eng {
class UiImage;
}

namespace game {

// One album card: the face of a level reached (an UnlockHeroGame) and the face of
// a level not reached yet (a LockHeroGame); the album shows one of them.
class ItemCardControl : public eng::Cloneable<ItemCardControl> {
public:
    eng::ObjectRef UnlockedPanel;
    eng::ObjectRef LockPanel;

    void visitRefs(eng::RefVisitor& v) override {
        v.visit(UnlockedPanel);
        v.visit(LockPanel);
    }
};

// The hero card album: three tabs (melee, archer, mage), each showing a card for
// every hero level, face up for the levels the player has reached. It opens on
// the melee tab every time it is shown. It changes nothing of the game's state.
class MyCardGame : public eng::Cloneable<MyCardGame> {
public:
    std::vector<eng::ComponentRef<eng::UiImage>> ListImg_Btn;  // tab images: melee, archer, mage
    std::vector<std::string> listImgSelected;                  // [0] tab not selected, [1] selected
    eng::ObjectRef ItemMyCard;                                 // card template with an ItemCardControl
    eng::ObjectRef ParentItemCard;                             // receives the cards

    void onEnable() override;

    void PressATKNear();
    void PressATKFar();
    void PressATKPhep();
    void PressClose();
    // Removes the cards shown (at the end of the frame) and, for a hero kind 0-2,
    // spawns one card per hero level; any other value leaves the container empty.
    void LoadCardByType(int type);

    void visitRefs(eng::RefVisitor& v) override;

private:
    void pressTab(int type);
};

// Lays the live children of its object out in rows, left to right and top to
// bottom from the top-left corner, skipping children about to be removed (the
// scene's layout of the album's card container).
class CardGridLayout : public eng::Cloneable<CardGridLayout> {
public:
    int columns = 4;
    float cellWidth = 100.0f;
    float cellHeight = 100.0f;
    float spacing = 0.0f;

    void lateUpdate() override;
};

}  // namespace game
