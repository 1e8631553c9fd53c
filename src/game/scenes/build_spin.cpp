#include "game/scenes/build_spin.h"

#include <cmath>
#include <string>

#include "engine/core/scene_object.h"
#include "game/core/game_manager.h"
#include "game/core/number_format.h"
#include "game/features/spin/luck_spin_game.h"
#include "game/features/spin/spin_wheel.h"
#include "game/scenes/game_hud.h"
#include "game/scenes/ui_builder.h"

namespace game {

namespace {

using ui::Place;

const glm::vec4 kGold{1.0f, 0.84f, 0.25f, 1.0f};
const glm::vec4 kInk{0.2f, 0.1f, 0.05f, 1.0f};
const glm::vec2 kTop{0.5f, 1.0f};
const glm::vec2 kBottom{0.5f, 0.0f};
const glm::vec2 kCentre{0.5f, 0.5f};

// The wheel's sectors reach 0.84 of its radius (the rest is the rim); the labels
// sit inside them and the needle's point just over their outer edge.
constexpr float kWheelSize = 380.0f;
constexpr glm::vec2 kWheelAt{0.0f, -4.0f};
constexpr float kLabelRadius = 115.0f;

// Where a sector's prize sits, in degrees counter-clockwise from the top: at the
// sector's own angle, so the wheel resting at minus that angle brings it under
// the needle (360 is the top itself).
float labelAngle(float sectorAngle) { return std::fmod(sectorAngle, 360.0f); }

// The twelve prizes, each at its sector's angle, turned so it reads from the rim.
void buildPrizeLabels(eng::Engine& engine, eng::ObjectRef wheel) {
    const auto sectors = spinSectorAngles();
    for (int i = 0; i < kSpinSectorCount; ++i) {
        const float sector = sectors[static_cast<size_t>(i)];
        const float angle = labelAngle(sector);
        const float radians = glm::radians(angle);
        const glm::vec2 at{-kLabelRadius * std::sin(radians), kLabelRadius * std::cos(radians)};
        const int coins = spinPrizeCoins(static_cast<int>(spinRestAngle(spinFinalAngle(sector))));
        eng::ObjectRef holder =
            ui::element(engine, "Sector (" + std::to_string(i) + ")", wheel, Place::at(kCentre, at, {84, 90}));
        holder->getComponent<eng::UiRect>()->setRotationZ(angle);
        ui::text(engine, "Prize", holder, Place::at(kTop, {0, -20}, {84, 40}), FormatNumber(coins), 30, kInk);
        ui::image(engine, "Coin", holder, Place::at(kBottom, {0, 22}, {30, 30}), "icon_coin");
    }
}

// Returns the wheel panel's close button.
eng::ObjectRef buildWheelPanel(eng::Engine& engine, GameManager& gm, LuckSpinGame& spin, eng::ObjectRef window) {
    eng::ObjectRef panelSpin = ui::element(engine, "PanelSpin", window, Place::fill());
    spin.PanelSpin = panelSpin;
    ui::text(engine, "Title", panelSpin, Place::at(kTop, {0, -50}, {400, 60}), "LUCKY SPIN", 48, kGold);

    eng::ObjectRef wheel =
        ui::image(engine, "Circle", panelSpin, Place::at(kCentre, kWheelAt, {kWheelSize, kWheelSize}), "spin_wheel");
    buildPrizeLabels(engine, wheel);
    spin.Circle = wheel;
    // The needle stands over the wheel's top, its point on the sectors; the hub
    // covers the middle. Neither turns.
    ui::image(engine, "Needle", panelSpin,
              Place::at(kCentre, kWheelAt + glm::vec2(0, kWheelSize * 0.5f - 14), {52, 76}), "spin_needle");
    ui::image(engine, "Hub", panelSpin, Place::at(kCentre, kWheelAt, {72, 72}), "spin_hub");

    const eng::ComponentRef<LuckSpinGame> self = spin.refAs<LuckSpinGame>();
    eng::ObjectRef turn =
        ui::button(engine, "TurnWheel", panelSpin, Place::at(kBottom, {0, 92}, {280, 100}), "button_green", "", [self] {
            if (LuckSpinGame* s = self.get()) s->TurnWheel();
        });
    spin.TurnButton = ui::buttonRef(turn);
    eng::ObjectRef video = ui::element(engine, "VideoAds", turn, Place::fill());
    ui::image(engine, "Icon", video, Place::at({0, 0.5f}, {62, 2}, {56, 42}), "icon_video");
    ui::text(engine, "Text", video, Place::at(kCentre, {32, 2}, {160, 56}), "SPIN", 40);
    spin.VideoAds = video;
    spin.LuotQuay_Txt = ui::text(engine, "LuotQuay_Txt", turn, Place::at(kCentre, {0, 2}, {240, 56}), "FREE SPIN", 40);
    eng::ObjectRef count = ui::image(engine, "TurnCount", turn, Place::at({1, 1}, {-12, -12}, {44, 44}), "spin_count");
    spin._NumberTurnSpinText = ui::textRef(ui::text(engine, "_NumberTurnSpinText", count, Place::fill(), "0", 26));

    const eng::ComponentRef<GameManager> g = gm.refAs<GameManager>();
    return ui::button(engine, "PressCloseSpin", panelSpin, Place::at({1, 1}, {-38, -38}, {64, 64}), "button_close", "X",
                      [g] {
                          if (GameManager* m = g.get()) m->PressCloseSpin();
                      });
}

void buildPrizePanel(eng::Engine& engine, LuckSpinGame& spin, eng::ObjectRef window) {
    eng::ObjectRef panelLucky = ui::element(engine, "PanelLucky", window, Place::fill());
    spin.PanelLucky = panelLucky;
    ui::text(engine, "Title", panelLucky, Place::at(kTop, {0, -190}, {420, 64}), "YOU WON!", 54, kGold);
    ui::image(engine, "CoinIcon", panelLucky, Place::at(kCentre, {0, 60}, {160, 160}), "icon_coin");
    spin.quantity =
        ui::textRef(ui::text(engine, "quantity", panelLucky, Place::at(kCentre, {0, -90}, {420, 120}), "", 34, kInk));
    const eng::ComponentRef<LuckSpinGame> self = spin.refAs<LuckSpinGame>();
    ui::button(engine, "PressClamLucky", panelLucky, Place::at(kBottom, {0, 120}, {260, 96}), "button_green", "CLAIM",
               [self] {
                   if (LuckSpinGame* s = self.get()) s->PressClamLucky();
               });
    panelLucky->setActive(false);
}

}  // namespace

eng::ComponentRef<LuckSpinGame> buildSpinPanel(eng::Engine& engine, GameManager& gm, const MainScreenRefs& hud) {
    const eng::ObjectRef canvas = gm.MainPanel ? gm.MainPanel->parent() : eng::ObjectRef();
    eng::ObjectRef panel = ui::panel(engine, "SpinPanel", canvas, {500, 780});
    auto& spin = panel->addComponent<LuckSpinGame>();
    eng::ObjectRef window = panel->findChild("Window");
    // The coin counter stays in sight on both panels, so the prize is seen arriving.
    eng::ObjectRef coins = ui::image(engine, "CoinBox", window, Place::at(kTop, {0, -112}, {200, 52}), "pill");
    ui::image(engine, "CoinIcon", coins, Place::at({0, 0.5f}, {26, 0}, {38, 38}), "icon_coin");
    spin.CoinTxt = ui::textRef(ui::text(engine, "CoinTxt", coins, Place::at(kCentre, {18, 0}, {136, 42}), "0", 28));
    ui::closesPanel(panel, buildWheelPanel(engine, gm, spin, window));
    buildPrizePanel(engine, spin, window);
    spin.PanelPopupMap = gm.MainPanel;
    spin._imageNoticeLuckySpin = hud.noticeLuckySpin;
    spin._imageNoticeDaily = hud.noticeDaily;
    panel->setActive(false);
    gm.SpinPanel = panel;
    return spin.refAs<LuckSpinGame>();
}

}  // namespace game
