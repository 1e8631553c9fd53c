/*
 * Opens the card album in the real game scene and checks its three tabs: which cards lie face up,
 * what they show, what a tab switch leaves behind and where the cards sit. A test first saves the
 * reached levels, then boots, opens the album and presses tabs. The cards are read back from the
 * live scene objects into plain records, which are compared with the sprite and name tables the
 * game itself uses.
 */
#include "game/features/album/my_card_game.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/board/returning_player.h"
#include "game/core/hero_cards.h"
#include "game/core/hero_kinds.h"
#include "game/scenes/build_unlock_panel.h"
#include "game/support/game_scene_fixture.h"

namespace {

using game::TYPE_PLAYER;

// One card as the album shows it: which face is up and the hero it is for.
struct Card {
    bool faceUp = false;
    TYPE_PLAYER kind = TYPE_PLAYER::ATK_NEAR;
    // No hero has level -1, so a record that was never filled in cannot pass for a real card.
    int level = -1;
    std::string portrait;
    std::string name;
};

class AlbumTest : public GameSceneTest {
protected:
    // A returning player who has reached these levels of each kind.
    void reached(const std::string& near, const std::string& far, const std::string& phep) {
        // This has to come first: it writes "0" to the melee and archer lists, which the next
        // lines replace with the levels the test asked for.
        saveReturningPlayer(prefs(), "2,0,near,0", "100");
        prefs().setString("ListUnlockedPlayerNear", near);
        prefs().setString("ListUnlockedPlayerFar", far);
        prefs().setString("ListUnlockedPlayerPhep", phep);
    }

    // A lookup that finds nothing gives an empty reference, which converts to false.
    bool shown(const std::string& name) { return static_cast<bool>(engine->find(name)); }

    // Looks the container up again on each call, so no reference is kept while the album is closed
    // and reopened. The result is dereferenced directly, so call it only with the album open.
    eng::SceneObject& container() { return *engine->find("ParentItemCard").get(); }

    // The cards in the container, in order, each read from its shown face.
    std::vector<Card> cards() {
        std::vector<Card> out;
        for (const eng::ObjectRef& ref : container().children()) {
            const auto* control = ref->getComponent<game::ItemCardControl>();
            // Children that are not cards are skipped, so the size of the result counts cards
            // alone.
            if (control == nullptr) continue;
            Card c;
            c.faceUp = control->UnlockedPanel->activeSelf();
            // The two flags must differ: equal values would mean both faces are up or neither is.
            EXPECT_NE(c.faceUp, control->LockPanel->activeSelf()) << "exactly one face is up";
            if (c.faceUp) {
                const auto* face = control->UnlockedPanel->getComponent<game::UnlockHeroGame>();
                c.kind = face->typePlayer;
                c.level = face->indexLevel;
                c.portrait = face->LogoPlayer_Img->sprite;
                c.name = face->NamePlayer_Txt->text;
            } else {
                // A locked face is read for its portrait but not for a name, so the name of such a
                // record stays empty.
                const auto* face = control->LockPanel->getComponent<game::LockHeroGame>();
                c.kind = face->typePlayer;
                c.level = face->indexLevel;
                c.portrait = face->LogoPlayer_Img->sprite;
            }
            out.push_back(c);
        }
        return out;
    }

    std::string tabSprite(const std::string& tab) { return engine->find(tab)->getComponent<eng::UiImage>()->sprite; }

    // Every card shows one hero level of `kind` in order, face up exactly for `up`.
    void expectCards(TYPE_PLAYER kind, const std::vector<int>& up) {
        const std::vector<Card> shown = cards();
        // The loop below indexes ten records, so a wrong count has to end the helper here. The
        // assertion returns from this helper only, and the calling test carries on.
        ASSERT_EQ(shown.size(), 10u);
        for (int level = 0; level < 10; ++level) {
            SCOPED_TRACE("level " + std::to_string(level));
            const Card& c = shown[static_cast<size_t>(level)];
            const bool reached = std::find(up.begin(), up.end(), level) != up.end();
            EXPECT_EQ(c.faceUp, reached);
            EXPECT_EQ(c.kind, kind);
            EXPECT_EQ(c.level, level);
            // The portrait is checked on both faces, since a locked card also shows its own hero;
            // the name is checked only when the card is face up.
            EXPECT_EQ(c.portrait, game::portraitSprite(static_cast<int>(kind), level));
            if (reached) {
                EXPECT_EQ(c.name, game::upperCase(tuning.hero(kind).names[static_cast<size_t>(level)]));
            }
        }
    }
};

TEST_F(AlbumTest, EachTabShowsTenCardsWithTheReachedLevelsFaceUp) {
    reached("0,1,2,3", "0,4", "");
    boot();
    press("PressMyCard");
    expectCards(TYPE_PLAYER::ATK_NEAR, {0, 1, 2, 3});
    press("PressATKFar");
    expectCards(TYPE_PLAYER::ATK_FAR, {0, 4});
    press("PressATKPhep");
    // An empty saved list means no level was reached, so all ten cards lie face down, level 0
    // included.
    expectCards(TYPE_PLAYER::ATK_PHEP, {});
}

TEST_F(AlbumTest, SwitchingTabsLeavesNoCardOfThePreviousTabAfterTheFrame) {
    reached("0,1", "0", "0");
    boot();
    press("PressMyCard");
    // Copies the references before the switch. A reference turns false once its object is
    // destroyed, so these can show later that the old cards are really gone and not merely hidden.
    std::vector<eng::ObjectRef> melee = container().children();
    ASSERT_EQ(melee.size(), 10u);
    press("PressATKFar");  // the press and the frame after it
    for (const eng::ObjectRef& old : melee) EXPECT_FALSE(old) << "a melee card is left";
    // Ten cards again, not twenty, which also shows that the new tab did not add to the old one.
    expectCards(TYPE_PLAYER::ATK_FAR, {0});
    EXPECT_EQ(tabSprite("PressATKFar"), "tab_on");
    EXPECT_EQ(tabSprite("PressATKNear"), "tab_off");
    EXPECT_EQ(tabSprite("PressATKPhep"), "tab_off");
}

TEST_F(AlbumTest, TheAlbumAlwaysOpensOnTheMeleeTab) {
    reached("0,5", "0,1,2", "0");
    boot();
    // Both rounds run in the same loaded scene, so a remembered tab would show up when the album
    // is reopened. The melee levels 0 and 5 differ from the other two lists, so cards left from
    // another tab would fail as well.
    for (const char* lastTab : {"PressATKFar", "PressATKPhep"}) {
        SCOPED_TRACE(lastTab);
        press("PressMyCard");
        press(lastTab);
        press("PressClose");
        EXPECT_FALSE(shown("MyCardPanel"));
        press("PressMyCard");
        EXPECT_EQ(tabSprite("PressATKNear"), "tab_on");
        EXPECT_EQ(tabSprite("PressATKFar"), "tab_off");
        EXPECT_EQ(tabSprite("PressATKPhep"), "tab_off");
        expectCards(TYPE_PLAYER::ATK_NEAR, {0, 5});
        press("PressClose");
    }
}

// The cards sit side by side inside their container, none over another.
TEST_F(AlbumTest, TheCardsAreLaidOutInsideTheContainerWithoutOverlapping) {
    reached("0", "0", "0");
    boot();
    press("PressMyCard");
    const eng::Rect box = container().getComponent<eng::UiRect>()->screenRect();
    std::vector<eng::Rect> placed;
    for (const eng::ObjectRef& card : container().children())
        placed.push_back(card->getComponent<eng::UiRect>()->screenRect());
    ASSERT_EQ(placed.size(), 10u);
    // Half a unit of slack on every edge absorbs rounding in the layout. Starting j at i + 1
    // compares each pair once, 45 pairs for ten cards.
    for (size_t i = 0; i < placed.size(); ++i) {
        const eng::Rect& a = placed[i];
        EXPECT_GE(a.x, box.x - 0.5f);
        EXPECT_GE(a.y, box.y - 0.5f);
        EXPECT_LE(a.x + a.width, box.x + box.width + 0.5f);
        EXPECT_LE(a.y + a.height, box.y + box.height + 0.5f);
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const eng::Rect& b = placed[j];
            // Two rectangles are apart when one ends before the other begins on at least one axis.
            // Cards in the same row pass on x, and cards in different rows pass on y.
            const bool apart = a.x + a.width <= b.x + 0.5f || b.x + b.width <= a.x + 0.5f ||
                               a.y + a.height <= b.y + 0.5f || b.y + b.height <= a.y + 0.5f;
            EXPECT_TRUE(apart) << "cards " << i << " and " << j << " overlap";
        }
    }
}

}  // namespace
