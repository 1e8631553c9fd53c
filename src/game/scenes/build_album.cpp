/*
 * Builds the hero album: a hidden panel with three tabs, a four-column card grid and a close
 * button. The card template carries an unlocked and a locked face, whose portraits start without a
 * sprite; the lists of sprites and names go to the face components. Order matters in the panel
 * builder: the panel is hidden before its component is added, and the tab images are listed before
 * the tabs that use them.
 */
#include "game/scenes/build_album.h"

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "game/core/constance_game.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/hero_cards.h"
#include "game/core/hero_kinds.h"
#include "game/features/album/my_card_game.h"
#include "game/scenes/build_unlock_panel.h"
#include "game/scenes/tuning.h"
#include "game/scenes/ui_builder.h"

namespace game {

namespace {

using ui::Place;

const glm::vec4 kGold{1.0f, 0.84f, 0.25f, 1.0f};
const glm::vec4 kInk{0.2f, 0.1f, 0.05f, 1.0f};
const glm::vec4 kShadow{0.12f, 0.12f, 0.18f, 1.0f};  // a locked hero's portrait: a silhouette
// Anchors are fractions of the parent with y pointing up, so offsets from kTop are negative and
// offsets from kBottom positive.
const glm::vec2 kTop{0.5f, 1.0f};
const glm::vec2 kBottom{0.5f, 0.0f};
const glm::vec2 kCentre{0.5f, 0.5f};

// Sizes both the card template and the grid cells, so the two cannot drift apart.
constexpr glm::vec2 kCardSize{112.0f, 160.0f};
constexpr float kCardSpacing = 8.0f;
constexpr int kCardColumns = 4;

// One sprite per hero level, in order, so a position in the list is the zero-based level.
std::vector<std::string> portraits(int kind) {
    std::vector<std::string> out;
    for (int level = 0; level < ConstanceGame::NUMBER_PLAYER; ++level) out.push_back(portraitSprite(kind, level));
    return out;
}

// Prefers the tuning held by the game context and falls back to the built-in tables. The names are
// returned as a copy, so the card does not depend on the tuning staying alive.
std::vector<std::string> names(eng::Engine& engine, TYPE_PLAYER kind) {
    const Tuning* tuning = GameContext::of(engine).tuning;
    return tuning != nullptr ? tuning->hero(kind).names : Tuning::defaults().hero(kind).names;
}

// The face of a level reached: portrait, name, weapon and power bar, and the
// level's stars in two rows of five. No reward text.
eng::ObjectRef buildUnlockedFace(eng::Engine& engine, eng::ObjectRef card) {
    eng::ObjectRef face = ui::image(engine, "UnlockedPanel", card, Place::fill(), "card_frame");
    auto& hero = face->addComponent<UnlockHeroGame>();
    hero.LogoPlayer_Img =
        ui::imageRef(ui::image(engine, "LogoPlayer_Img", face, Place::at(kTop, {0, -50}, {84, 84}), ""));
    hero.NamePlayer_Txt =
        ui::textRef(ui::text(engine, "NamePlayer_Txt", face, Place::at(kTop, {0, -104}, {104, 24}), "", 16, kInk));

    eng::ObjectRef power = ui::element(engine, "Power", face, Place::at(kTop, {0, -126}, {100, 18}));
    hero.Weapon_Img = ui::imageRef(ui::image(engine, "Weapon_Img", power, Place::at({0, 0.5f}, {9, 0}, {18, 18}), ""));
    eng::ObjectRef bar = ui::image(engine, "PowerBar", power, Place::at({0, 0.5f}, {58, 0}, {78, 12}), "bar_back");
    eng::ObjectRef fill =
        ui::image(engine, "PowerFill", bar, Place{{0, 0}, {0.1f, 1}, {0, 0}, {0, 0}, {0, 0.5f}}, "bar_fill", kGold);
    // The face keeps the fill's rectangle, not its image, because the bar's length is a matter of
    // layout; it starts at a tenth of the bar.
    hero.m_RectTransform = fill->getComponent<eng::UiRect>()->refAs<eng::UiRect>();

    eng::ObjectRef stars = ui::element(engine, "Stars", face, Place::at(kBottom, {0, 18}, {90, 28}));
    for (int i = 0; i < ConstanceGame::NUMBER_PLAYER; ++i) {
        // Stars fill a row from the left before starting the next. Star 7 is column 2, row 1, at x
        // 45 and y -21. The 28-high box fits two rows, so more than ten stars would spill out
        // below it.
        const float column = static_cast<float>(i % 5);
        const float row = static_cast<float>(i / 5);
        eng::ObjectRef star =
            ui::image(engine, "Star_" + std::to_string(i), stars,
                      Place::at({0, 1}, {9.0f + 18.0f * column, -7.0f - 14.0f * row}, {15, 15}), "star", kGold);
        // Every star starts hidden, and the list keeps creation order, so entry i is Star_i and a
        // prefix of the list is a run of stars from the top left.
        star->setActive(false);
        hero.listStars.push_back(star);
    }

    // Kinds are numbered 0 near, 1 far and 2 phep, as the portrait lists below show; the weapon
    // list has to keep that order.
    for (int kind = 0; kind < 3; ++kind) hero.listWeaponImg.push_back(weaponSprite(kind));
    hero.listLogoPlayerNearImg = portraits(0);
    hero.listLogoPlayerFarImg = portraits(1);
    hero.listLogoPlayerPhepImg = portraits(2);
    hero.listNamePlayerNear = names(engine, TYPE_PLAYER::ATK_NEAR);
    hero.listNamePlayerFar = names(engine, TYPE_PLAYER::ATK_FAR);
    hero.listNamePlayerPhep = names(engine, TYPE_PLAYER::ATK_PHEP);
    return face;
}

// The face of a level not reached: the hero's silhouette under a padlock.
eng::ObjectRef buildLockedFace(eng::Engine& engine, eng::ObjectRef card) {
    eng::ObjectRef face = ui::image(engine, "LockPanel", card, Place::fill(), "card_locked");
    auto& hero = face->addComponent<LockHeroGame>();
    // Same place and size as the portrait on the unlocked face, so the hero does not shift between
    // the two.
    hero.LogoPlayer_Img =
        ui::imageRef(ui::image(engine, "LogoPlayer_Img", face, Place::at(kTop, {0, -50}, {84, 84}), "", kShadow));
    ui::image(engine, "Lock", face, Place::at(kCentre, {0, 8}, {44, 44}), "icon_lock");
    ui::text(engine, "Unknown", face, Place::at(kTop, {0, -112}, {104, 28}), "???", 22);
    hero.listLogoPlayerNearImg = portraits(0);
    hero.listLogoPlayerFarImg = portraits(1);
    hero.listLogoPlayerPhepImg = portraits(2);
    return face;
}

eng::ObjectRef buildCardTemplate(eng::Engine& engine) {
    eng::ObjectRef card = engine.createTemplate("ItemMyCard");
    // The template is made directly on the engine and not through a ui helper, so it needs its
    // rectangle added by hand before the faces that fill it.
    card->addComponent<eng::UiRect>(kCentre, kCentre, kCentre, glm::vec2(0.0f), kCardSize);
    auto& control = card->addComponent<ItemCardControl>();
    // Both faces cover the whole card and both are left active here; the control gets a reference
    // to each so that one can be hidden.
    control.UnlockedPanel = buildUnlockedFace(engine, card);
    control.LockPanel = buildLockedFace(engine, card);
    return card;
}

// Builds the tabs from a table that ties each button to the album method it calls. listImgSelected
// must already be filled, because its first entry is the image each tab starts with.
void buildTabs(eng::Engine& engine, MyCardGame& album, eng::ObjectRef window) {
    struct Tab {
        const char* name;
        const char* icon;
        const char* label;
        void (MyCardGame::*press)();
    };
    const Tab tabs[] = {{"PressATKNear", "icon_near", "WARRIOR", &MyCardGame::PressATKNear},
                        {"PressATKFar", "icon_far", "ARCHER", &MyCardGame::PressATKFar},
                        {"PressATKPhep", "icon_phep", "MAGE", &MyCardGame::PressATKPhep}};
    const eng::ComponentRef<MyCardGame> self = album.refAs<MyCardGame>();
    for (int i = 0; i < 3; ++i) {
        // The table is local and gone by the time a tab is pressed, so the callback captures the
        // method pointer by value.
        const Tab t = tabs[i];
        // Centres lie at x -156, 0 and 156; with tabs 148 wide that leaves gaps of 8.
        eng::ObjectRef tab = ui::button(engine, t.name, window,
                                        Place::at(kTop, {-156.0f + 156.0f * static_cast<float>(i), -118}, {148, 72}),
                                        album.listImgSelected[0], "", [self, press = t.press] {
                                            if (MyCardGame* a = self.get()) (a->*press)();
                                        });
        ui::image(engine, "Icon", tab, Place::at({0, 0.5f}, {32, 0}, {44, 44}), t.icon);
        ui::text(engine, "Text", tab, Place::at(kCentre, {22, 0}, {96, 40}), t.label, 22);
        // Appended in near, far, phep order, so an index in this list is also the tab's index.
        album.ListImg_Btn.push_back(ui::imageRef(tab));
    }
}

}  // namespace

eng::ComponentRef<MyCardGame> buildAlbumPanel(eng::Engine& engine, GameManager& gm) {
    // The album becomes a sibling of MainPanel. Without a MainPanel the parent is an empty
    // reference.
    const eng::ObjectRef canvas = gm.MainPanel ? gm.MainPanel->parent() : eng::ObjectRef();
    eng::ObjectRef panel = ui::panel(engine, "MyCardPanel", canvas, {520, 840});
    // Hidden before the component goes on, so building it opens no tab.
    panel->setActive(false);
    auto& album = panel->addComponent<MyCardGame>();
    // Relies on ui::panel creating a child with exactly this name; the title, tabs, grid and close
    // button are all placed in it.
    eng::ObjectRef window = panel->findChild("Window");
    // Entry 0 is the unselected look and is read by buildTabs, so this has to come first.
    album.listImgSelected = {"tab_off", "tab_on"};

    ui::text(engine, "Title", window, Place::at(kTop, {0, -50}, {420, 60}), "HERO ALBUM", 46, kGold);
    buildTabs(engine, album, window);

    // Four cards of 112 with three gaps of 8 make 472, which fits the panel's width of 520.
    const float gridWidth = kCardColumns * kCardSize.x + (kCardColumns - 1) * kCardSpacing;
    // Room for three rows, twelve cards: 3 times 160 plus 2 times 8 is 496. More cards need a
    // higher row count here.
    const float gridHeight = 3 * kCardSize.y + 2 * kCardSpacing;
    // The position is the grid's centre, so half the height is taken off to put its top edge at
    // -172. The tabs end at -154, which leaves 18 between them.
    eng::ObjectRef cards = ui::element(engine, "ParentItemCard", window,
                                       Place::at(kTop, {0, -172 - gridHeight * 0.5f}, {gridWidth, gridHeight}));
    auto& grid = cards->addComponent<CardGridLayout>();
    grid.columns = kCardColumns;
    grid.cellWidth = kCardSize.x;
    grid.cellHeight = kCardSize.y;
    grid.spacing = kCardSpacing;
    album.ParentItemCard = cards;
    album.ItemMyCard = buildCardTemplate(engine);

    // The close callback goes through this reference, so a press does nothing once get() returns
    // null.
    const eng::ComponentRef<MyCardGame> self = album.refAs<MyCardGame>();
    ui::closesPanel(panel, ui::button(engine, "PressClose", window, Place::at(kBottom, {0, 62}, {220, 72}),
                                      "button_close", "CLOSE", [self] {
                                          if (MyCardGame* a = self.get()) a->PressClose();
                                      }));
    // The panel is still inactive when it is handed over, so building the album shows nothing by
    // itself.
    gm.MyCardPanel = panel;
    return self;
}

}  // namespace game
