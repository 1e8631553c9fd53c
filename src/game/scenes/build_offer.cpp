/*
 * Builds the free hero offer: two tappable figures beside the board, one melee and one archer, and
 * the panel that presents the offered hero. Every figure holds a model for each hero level, all
 * switched off, so that showing an offer means activating one of them instead of creating it.
 * buildPlayerOffer makes the figures first and the panel next, then stores them in GameManager and
 * links the panel to the hero unlock card if that exists. The figures and the panel are left
 * inactive.
 */
#include "game/scenes/build_offer.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/board/player_offer.h"
#include "game/core/constance_game.h"
#include "game/core/game_manager.h"
#include "game/core/hero_cards.h"
#include "game/scenes/ui_builder.h"
#include "game/scenes/world_templates.h"

namespace game {

namespace {

using ui::Place;

const glm::vec4 kGold{1.0f, 0.84f, 0.25f, 1.0f};

// Beside the board's middle row, left for the melee offer and right for the archer.
constexpr float kOfferX = 2.9f;
constexpr float kOfferZ = -3.2f;

// Any kind other than ATK_NEAR gets the archer's name and tint, while the mesh comes from
// heroMesh(kind). The root carries BtnIndexPlayerOffer; models, label and tap volume are its
// children and move with it.
eng::ObjectRef buildOfferObject(eng::Engine& engine, TYPE_PLAYER kind, float x) {
    const bool melee = kind == TYPE_PLAYER::ATK_NEAR;
    eng::ObjectRef offer = engine.createObject(melee ? "PlayerOffer_Near" : "PlayerOffer_Far");
    offer->setPosition({x, 0.0f, kOfferZ});
    offer->setEulerAngles({0.0f, 180.0f, 0.0f});  // facing the camera, as the heroes on the board
    auto& btn = offer->addComponent<BtnIndexPlayerOffer>();
    btn.type_Player = kind;

    const glm::vec4 tint = melee ? glm::vec4{0.85f, 0.45f, 0.35f, 1.0f} : glm::vec4{0.4f, 0.7f, 0.9f, 1.0f};
    // Levels count from 0 in names and in listPlayer, but the badge shows level + 1, so Player_0
    // reads "1".
    for (int level = 0; level < ConstanceGame::NUMBER_PLAYER; ++level) {
        eng::ObjectRef model = engine.createObject("Player_" + std::to_string(level), offer);
        // Grows by 4% of the base size per level: level 5 gives 1.2, a mesh of 0.6 x 1.08 x 0.6.
        const float grow = 1.0f + 0.04f * static_cast<float>(level);
        auto& mesh = model->addComponent<eng::MeshRenderer>();
        mesh.mesh = heroMesh(kind);
        mesh.color = tint;
        mesh.size = glm::vec3{0.5f, 0.9f, 0.5f} * grow;
        eng::ObjectRef badge = engine.createObject("LevelBadge", model);
        // Only the mesh size grows, not the model's transform, so the badge height needs the same
        // factor to keep its place relative to the figure.
        badge->setLocalPosition({0.0f, 0.62f * grow, 0.0f});
        auto& text = badge->addComponent<eng::TextMesh>();
        text.text = std::to_string(level + 1);
        text.color = kGold;
        model->setActive(false);
        btn.listPlayer.push_back(model);
    }

    // Attached to the offer and not to a model, so one label at a fixed height serves all levels.
    eng::ObjectRef label = engine.createObject("FreeLabel", offer);
    label->setLocalPosition({0.0f, 1.25f, 0.0f});
    auto& words = label->addComponent<eng::TextMesh>();
    words.text = "FREE";
    words.color = kGold;

    eng::ObjectRef tap = engine.createObject("Tap", offer);
    // The tag sits on this child, so code that finds the collider by tag has to go up to the
    // parent to reach BtnIndexPlayerOffer.
    tap->setTag("PlayerOffer");
    auto& volume = tap->addComponent<eng::BoxCollider>();
    volume.size = {0.8f, 1.3f, 0.8f};
    // Half the height of 1.3, so the volume stands on the ground and reaches from 0 to 1.3.
    volume.center = {0.0f, 0.65f, 0.0f};
    // As a trigger on a kinematic body, the volume can be detected without pushing other bodies or
    // being moved by physics.
    volume.isTrigger = true;
    tap->addComponent<eng::Body>().isKinematic = true;

    offer->setActive(false);
    return offer;
}

void buildPanel(eng::Engine& engine, PlayerOfferRefs& refs, eng::ObjectRef canvas) {
    eng::ObjectRef panel = ui::panel(engine, "IndexLvPlayerOffer_Panel", canvas, {460, 620});
    eng::ObjectRef window = panel->findChild("Window");
    auto& offer = panel->addComponent<IndexLvPlayerOfferPanel>();

    ui::text(engine, "Title", window, Place::at({0.5f, 1.0f}, {0, -44}, {400, 48}), "FREE HERO", 40, kGold);
    offer.LogoPlayer_Img =
        ui::imageRef(ui::image(engine, "LogoPlayer_Img", window, Place::at({0.5f, 1.0f}, {0, -190}, {220, 220}), ""));
    offer.NamePlayer_Txt =
        ui::textRef(ui::text(engine, "NamePlayer_Txt", window, Place::at({0.5f, 1.0f}, {0, -322}, {400, 44}), "", 34));
    eng::ObjectRef stars = ui::element(engine, "Stars", window, Place::at({0.5f, 1.0f}, {0, -372}, {400, 34}));
    // Star i is centred at 20 + 40 * i from the left edge. The strip of 400 therefore holds ten,
    // the last at 380; more levels would run past its end.
    for (int i = 0; i < ConstanceGame::NUMBER_PLAYER; ++i) {
        eng::ObjectRef star =
            ui::image(engine, "Star_" + std::to_string(i), stars,
                      Place::at({0, 0.5f}, {20.0f + 40.0f * static_cast<float>(i), 0}, {34, 34}), "star", kGold);
        // Created hidden and in order, so the first n entries of listStars form a row of n stars.
        star->setActive(false);
        offer.listStars.push_back(star);
    }
    offer.CountVideo_Txt = ui::textRef(
        ui::text(engine, "CountVideo_Txt", window, Place::at({0.5f, 0.0f}, {0, 222}, {200, 40}), "(0/2)", 32));

    // Taken before the buttons because both callbacks capture it, and returned in refs.offerPanel
    // at the end.
    const eng::ComponentRef<IndexLvPlayerOfferPanel> self = offer.refAs<IndexLvPlayerOfferPanel>();
    eng::ObjectRef video = ui::button(engine, "PressClampOffer_VideoAds", window,
                                      Place::at({0.5f, 0.0f}, {0, 150}, {300, 96}), "button_video", "", [self] {
                                          if (IndexLvPlayerOfferPanel* p = self.get()) p->PressClampOffer_VideoAds();
                                      });
    ui::image(engine, "VideoIcon", video, Place::at({0, 0.5f}, {50, 0}, {52, 40}), "icon_video");
    ui::text(engine, "Label", video, Place::at({0.5f, 0.5f}, {30, 0}, {180, 50}), "FREE", 36);
    ui::closesPanel(panel, ui::button(engine, "PressClose", window, Place::at({0.5f, 0.0f}, {0, 56}, {220, 60}),
                                      "button_close", "NO, THANKS", [self] {
                                          if (IndexLvPlayerOfferPanel* p = self.get()) p->PressClose();
                                      }));

    panel->setActive(false);
    refs.panel = panel;
    refs.offerPanel = self;
}

}  // namespace

PlayerOfferRefs buildPlayerOffer(eng::Engine& engine, GameManager& gm, eng::ObjectRef canvas) {
    if (!canvas && gm.MainPanel) canvas = gm.MainPanel->parent();
    PlayerOfferRefs refs;
    // Melee first, archer second: refs.offers and gm.listPlayerOffer share this order.
    refs.offers.push_back(buildOfferObject(engine, TYPE_PLAYER::ATK_NEAR, -kOfferX));
    refs.offers.push_back(buildOfferObject(engine, TYPE_PLAYER::ATK_FAR, kOfferX));
    buildPanel(engine, refs, canvas);

    gm.listPlayerOffer = refs.offers;
    gm.IndexLvPlayerOffer_Panel = refs.panel;
    // The hero unlock panel must already be built at this point. If it or its UnlockHeroGame is
    // absent, unlockedPlayerControl is left unset and the offer panel is still returned.
    if (eng::SceneObject* unlock = gm.UnlockHeroPanel.get()) {
        if (auto* card = unlock->getComponent<UnlockHeroGame>()) {
            refs.offerPanel->unlockedPlayerControl = card->refAs<UnlockHeroGame>();
        }
    }
    return refs;
}

}  // namespace game
