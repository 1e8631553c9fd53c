/*
 * Fills the hero album and lays out its cards. Showing the panel or pressing a tab leads to
 * pressTab, which swaps the tab sprites and has LoadCardByType replace the cards in the container.
 * Each new card shows its locked or unlocked face, as GameManager decides for that kind and level.
 * CardGridLayout works separately, placing the container's children again at each late update, so
 * new cards need no positioning when spawned.
 */
#include "game/features/album/my_card_game.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/core/constance_game.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/hero_cards.h"
#include "game/core/sound_manager.h"

namespace game {

namespace {

// Guards the cast to TYPE_PLAYER in LoadCardByType.
bool isKind(int type) { return type >= 0 && type <= 2; }

// The shown face of a card for a reached level.
void showUnlocked(const ItemCardControl& card, TYPE_PLAYER kind, int level) {
    eng::setActive(card.UnlockedPanel, true);
    if (auto* face = card.UnlockedPanel ? card.UnlockedPanel->getComponent<UnlockHeroGame>() : nullptr) {
        // The kind and level must be set before the load call, which takes no arguments.
        face->typePlayer = kind;
        face->indexLevel = level;
        face->LoadUnlockedPlayerPanel();
    }
    eng::setActive(card.LockPanel, false);
}

void showLocked(const ItemCardControl& card, TYPE_PLAYER kind, int level) {
    eng::setActive(card.UnlockedPanel, false);
    eng::setActive(card.LockPanel, true);
    if (auto* face = card.LockPanel ? card.LockPanel->getComponent<LockHeroGame>() : nullptr) {
        face->typePlayer = kind;
        face->indexLevel = level;
        face->LoadLockedPlayerPanel();
    }
}

}  // namespace

// Goes through the button's own path, so opening the album also plays the click sound.
void MyCardGame::onEnable() { PressATKNear(); }

void MyCardGame::PressATKNear() { pressTab(0); }
void MyCardGame::PressATKFar() { pressTab(1); }
void MyCardGame::PressATKPhep() { pressTab(2); }

void MyCardGame::PressClose() {
    playClick(engine());
    object().setActive(false);
}

void MyCardGame::pressTab(int type) {
    playClick(engine());
    for (size_t i = 0; i < ListImg_Btn.size(); ++i) {
        eng::UiImage* tab = ListImg_Btn[i].get();
        const std::string* sprite = entryAt(listImgSelected, static_cast<int>(i) == type ? 1 : 0);
        // A tab without an image, or a state without a sprite in the list, is left as it is.
        if (tab != nullptr && sprite != nullptr) tab->sprite = *sprite;
    }
    LoadCardByType(type);
}

void MyCardGame::LoadCardByType(int type) {
    eng::SceneObject* parent = ParentItemCard.get();
    if (parent == nullptr) return;
    // Removal waits for the end of the frame, so old and new cards share the container for a
    // while; CardGridLayout leaves out those with removalPending().
    for (const eng::ObjectRef& card : parent->children()) engine().destroy(card);
    if (!isKind(type) || !ItemMyCard) return;

    const auto kind = static_cast<TYPE_PLAYER>(type);
    const GameManager* gm = GameContext::of(engine()).gameManager.get();
    for (int level = 0; level < ConstanceGame::NUMBER_PLAYER; ++level) {
        eng::ObjectRef copy = engine().spawn(ItemMyCard, ParentItemCard);
        const auto* card = copy ? copy->getComponent<ItemCardControl>() : nullptr;
        if (card == nullptr) continue;
        // Without a GameManager each card shows its locked face.
        if (gm != nullptr && gm->isLevelUnlocked(kind, level)) {
            showUnlocked(*card, kind, level);
        } else {
            showLocked(*card, kind, level);
        }
    }
}

void MyCardGame::visitRefs(eng::RefVisitor& v) {
    for (auto& tab : ListImg_Btn) v.visit(tab);
    v.visit(ItemMyCard);
    v.visit(ParentItemCard);
}

void CardGridLayout::lateUpdate() {
    // A column count of zero or less becomes 1, since perRow is a divisor below.
    const int perRow = columns > 0 ? columns : 1;
    int slot = 0;
    for (const eng::ObjectRef& ref : object().children()) {
        eng::SceneObject* child = ref.get();
        // Skipped children don't advance slot, so the cards after them close the gap.
        if (child == nullptr || child->removalPending() || !child->activeSelf()) continue;
        auto* rect = child->getComponent<eng::UiRect>();
        if (rect == nullptr) continue;
        // With 4 columns, slot 5 gives column 1 and row 1.
        const float column = static_cast<float>(slot % perRow);
        const float row = static_cast<float>(slot / perRow);
        // Pinned to the container's top-left corner; the pivot keeps its place in the cell.
        rect->anchorMin = rect->anchorMax = {0.0f, 1.0f};
        // The anchor is at the top, so y goes negative for lower rows. With 100 by 100 cells, no
        // spacing and a centred pivot (0.5, 0.5), slot 5 lands at x = 100 + 50 = 150 and y = -(100
        // + 50) = -150.
        rect->anchoredPosition = {column * (cellWidth + spacing) + rect->pivot.x * cellWidth,
                                  -(row * (cellHeight + spacing) + (1.0f - rect->pivot.y) * cellHeight)};
        ++slot;
    }
}

}  // namespace game
