/*
 * Builds the panel shown for a new hero and fills the UnlockHeroGame component that drives it.
 * Widgets are created from the window down, and references to those the component works with are
 * stored in its fields as they appear. It then receives sprite and name tables indexed by hero
 * level, one per kind, and its two buttons call back into it. The finished panel is hidden, stored
 * in the GameManager and linked to the offer panel if there is one.
 */
#include "game/scenes/build_unlock_panel.h"

#include <string>

#include "engine/core/scene_object.h"
#include "game/board/player_offer.h"
#include "game/core/constance_game.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/hero_cards.h"
#include "game/core/hero_kinds.h"
#include "game/scenes/tuning.h"
#include "game/scenes/ui_builder.h"

namespace game {

namespace {

using ui::Place;

const glm::vec4 kGold{1.0f, 0.84f, 0.25f, 1.0f};
// The position in the list is the hero level, counted from 0, so the order of the pushes must stay
// as it is.
std::vector<std::string> portraits(int kind) {
    std::vector<std::string> out;
    for (int level = 0; level < ConstanceGame::NUMBER_PLAYER; ++level) out.push_back(portraitSprite(kind, level));
    return out;
}

// Names come from the tuning held in the engine's game context, or from the built-in defaults when
// the context has none, so the panel can be built without loaded tuning.
std::vector<std::string> names(eng::Engine& engine, TYPE_PLAYER kind) {
    const Tuning* tuning = GameContext::of(engine).tuning;
    return tuning != nullptr ? tuning->hero(kind).names : Tuning::defaults().hero(kind).names;
}

}  // namespace

// The kind is cast without a range check, so callers must pass a valid TYPE_PLAYER number; this
// file uses 0 to 2.
std::string portraitSprite(int kind, int level) {
    return std::string("portrait_") + kindWord(static_cast<TYPE_PLAYER>(kind)) + "_" + std::to_string(level);
}

std::string weaponSprite(int kind) { return std::string("weapon_") + kindWord(static_cast<TYPE_PLAYER>(kind)); }

UnlockPanelRefs buildUnlockPanel(eng::Engine& engine, GameManager& gm, eng::ObjectRef canvas) {
    // A canvas passed by the caller wins; the main panel's parent is only the fallback, and with
    // neither the reference stays empty.
    if (!canvas && gm.MainPanel) canvas = gm.MainPanel->parent();
    eng::ObjectRef panel = ui::panel(engine, "UnlockHeroPanel", canvas, {460, 660});
    eng::ObjectRef window = panel->findChild("Window");
    auto& card = panel->addComponent<UnlockHeroGame>();

    ui::text(engine, "Title", window, Place::at({0.5f, 1.0f}, {0, -44}, {400, 48}), "NEW HERO!", 40, kGold);
    card.LogoPlayer_Img =
        ui::imageRef(ui::image(engine, "LogoPlayer_Img", window, Place::at({0.5f, 1.0f}, {0, -190}, {220, 220}), ""));
    card.NamePlayer_Txt =
        ui::textRef(ui::text(engine, "NamePlayer_Txt", window, Place::at({0.5f, 1.0f}, {0, -322}, {400, 44}), "", 34));

    eng::ObjectRef power = ui::element(engine, "Power", window, Place::at({0.5f, 1.0f}, {0, -378}, {380, 40}));
    card.Weapon_Img = ui::imageRef(ui::image(engine, "Weapon_Img", power, Place::at({0, 0.5f}, {20, 0}, {40, 40}), ""));
    eng::ObjectRef bar = ui::image(engine, "PowerBar", power, Place::at({0, 0.5f}, {210, 0}, {320, 22}), "bar_back");
    // The fill stretches from the bar's left edge to anchorMax.x.
    eng::ObjectRef fill =
        ui::image(engine, "PowerFill", bar, Place{{0, 0}, {0.1f, 1}, {0, 0}, {0, 0}, {0, 0.5f}}, "bar_fill", kGold);
    // This is the fill's rectangle, not the bar's: its right anchor sets the visible length. At
    // the starting 0.1 it covers 32 of the bar's 320 units.
    card.m_RectTransform = fill->getComponent<eng::UiRect>()->refAs<eng::UiRect>();

    eng::ObjectRef stars = ui::element(engine, "Stars", window, Place::at({0.5f, 1.0f}, {0, -420}, {400, 34}));
    // One star per hero level, 40 units apart: the first is centred at x 20 and the tenth at 20 +
    // 40 * 9 = 380, inside the 400-wide row. All start hidden.
    for (int i = 0; i < ConstanceGame::NUMBER_PLAYER; ++i) {
        eng::ObjectRef star =
            ui::image(engine, "Star_" + std::to_string(i), stars,
                      Place::at({0, 0.5f}, {20.0f + 40.0f * static_cast<float>(i), 0}, {34, 34}), "star", kGold);
        star->setActive(false);
        card.listStars.push_back(star);
    }

    // Weapon icons are indexed by kind in the same order as the portrait tables below: 0 near, 1
    // far, 2 phep.
    for (int kind = 0; kind < 3; ++kind) card.listWeaponImg.push_back(weaponSprite(kind));
    card.listLogoPlayerNearImg = portraits(0);
    card.listLogoPlayerFarImg = portraits(1);
    card.listLogoPlayerPhepImg = portraits(2);
    card.listNamePlayerNear = names(engine, TYPE_PLAYER::ATK_NEAR);
    card.listNamePlayerFar = names(engine, TYPE_PLAYER::ATK_FAR);
    card.listNamePlayerPhep = names(engine, TYPE_PLAYER::ATK_PHEP);
    card.MainPanel = gm.MainPanel;

    // The button callbacks hold this component reference instead of a raw pointer and test it on
    // each press, so a press after the component is gone does nothing.
    const eng::ComponentRef<UnlockHeroGame> self = card.refAs<UnlockHeroGame>();
    eng::ObjectRef video = ui::button(engine, "PressGetCoinUnlockHero_VideoAds", window,
                                      Place::at({0.5f, 0.0f}, {0, 150}, {300, 96}), "button_video", "", [self] {
                                          if (UnlockHeroGame* c = self.get()) c->PressGetCoinUnlockHero_VideoAds();
                                      });
    ui::image(engine, "VideoIcon", video, Place::at({0, 0.5f}, {44, 0}, {52, 40}), "icon_video");
    ui::image(engine, "CoinIcon", video, Place::at({0, 0.5f}, {106, 0}, {36, 36}), "icon_coin");
    card.CoinRV_Txt =
        ui::textRef(ui::text(engine, "CoinRV_Txt", video, Place::at({0.5f, 0.5f}, {50, 0}, {150, 50}), "50", 36));
    ui::closesPanel(panel, ui::button(engine, "PressClose", window, Place::at({0.5f, 0.0f}, {0, 56}, {220, 60}),
                                      "button_close", "NO, THANKS", [self] {
                                          if (UnlockHeroGame* c = self.get()) c->PressClose();
                                      }));

    panel->setActive(false);
    gm.UnlockHeroPanel = panel;
    // The link is made only once, here. If the offer panel is not yet set in the GameManager, this
    // step is skipped without error, so that panel has to be built first.
    if (eng::SceneObject* offer = gm.IndexLvPlayerOffer_Panel.get()) {
        if (auto* offerPanel = offer->getComponent<IndexLvPlayerOfferPanel>()) offerPanel->unlockedPlayerControl = self;
    }
    return {panel, self};
}

}  // namespace game
