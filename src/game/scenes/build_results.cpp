#include "game/scenes/build_results.h"

#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/ui/overlap_2d.h"
#include "engine/ui/ui_trigger_2d.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/levels/bonus_offer_panel.h"
#include "game/results/kim_spin_control.h"
#include "game/results/win_lose_game.h"
#include "game/results/win_lose_instance.h"
#include "game/scenes/ui_builder.h"

namespace game {

namespace {

using ui::Place;

const glm::vec4 kGold{1.0f, 0.84f, 0.25f, 1.0f};
const glm::vec4 kRed{0.92f, 0.3f, 0.25f, 1.0f};
const glm::vec4 kPale{0.98f, 0.93f, 0.8f, 1.0f};
const glm::vec2 kTop{0.5f, 1.0f};
const glm::vec2 kBottom{0.5f, 0.0f};
const glm::vec2 kCentre{0.5f, 0.5f};

// The multiplier wheel: sectors clockwise from the top, their centres on a ring
// around the hub; the needle turns about the hub and its tip volume sits on the
// same ring. Sector boxes leave gaps between them, so the tip is never in two.
constexpr int kSectorValues[] = {2, 3, 4, 5, 2, 3, 4, 5};
constexpr int kSectorCount = static_cast<int>(std::size(kSectorValues));
constexpr float kSectorStep = 360.0f / static_cast<float>(kSectorCount);
constexpr float kWheelSize = 320.0f;
constexpr float kRingRadius = 118.0f;
constexpr float kSectorSize = 56.0f;
constexpr glm::vec2 kNeedleSize{34.0f, 140.0f};
constexpr glm::vec2 kTipSize{16.0f, 24.0f};
constexpr float kLabelRadius = 92.0f;  // mid-way between the hub and the rim
constexpr glm::vec2 kLabelSize{58.0f, 34.0f};

glm::quat turnZ(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)); }

// A point of the wheel at a clockwise angle from the top, in the wheel's frame.
glm::vec2 onWheel(float degreesClockwise, float radius) {
    const float a = glm::radians(degreesClockwise);
    return {radius * std::sin(a), radius * std::cos(a)};
}

// A box of the wheel's frame turned clockwise about its own centre.
eng::Shape2D turnedBox(glm::vec2 centre, glm::vec2 size, float degreesClockwise) {
    const float a = glm::radians(degreesClockwise);
    const glm::vec2 x{std::cos(a), -std::sin(a)}, y{std::sin(a), std::cos(a)};
    const glm::vec2 h = size * 0.5f;
    eng::Shape2D box;
    box.corners = {centre - x * h.x - y * h.y, centre + x * h.x - y * h.y, centre + x * h.x + y * h.y,
                   centre - x * h.x + y * h.y};
    return box;
}

// How far (clockwise, degrees) past a sector's centre the needle stands when its
// tip volume first enters that sector, turning clockwise from the sector before:
// negative, the tip meets the box before it reaches the middle.
float entryAngle() {
    const eng::Shape2D sector = turnedBox(onWheel(0.0f, kRingRadius), glm::vec2(kSectorSize), 0.0f);
    auto touches = [&](float needle) {
        return eng::overlaps(turnedBox(onWheel(needle, kRingRadius), kTipSize, needle), sector);
    };
    float outside = -kSectorStep * 0.5f, inside = 0.0f;  // half-way from the last sector: in the gap
    for (int i = 0; i < 40; ++i) {
        const float mid = (outside + inside) * 0.5f;
        (touches(mid) ? inside : outside) = mid;
    }
    return inside;
}

// Where the drawn wheel turns from one multiplier to the next, clockwise from a
// sector's centre. The needle takes a sector's value when its tip volume enters the
// sector's box, and the volumes are tested before the needle turns in a frame, so
// the needle a player sees stands one step past the one that was tested: the value
// shown with it changes one step after the entry. Each sector's coloured wedge and
// its label span from there to the next sector's change.
float wedgeStart() { return entryAngle() + std::abs(KimSpinControl::kStepDegrees); }

eng::ObjectRef windowOf(eng::ObjectRef panel) { return panel->findChild("Window"); }

eng::ComponentRef<KimSpinControl> buildWheel(eng::Engine& engine, eng::ObjectRef window) {
    eng::ObjectRef wheel = ui::element(engine, "Wheel", window, Place::at(kCentre, {0, 30}, {kWheelSize, kWheelSize}));
    // The spin sound starts as the wheel appears (an animation event).
    wheel->addComponent<eng::Animator>(std::string("ResultWheel"));
    wheel->addComponent<PlaySpinAudioAnim>();

    // The picture's wedges are centred on its top and every step after it; turned so
    // that each wedge spans the turns that pay its sector.
    const float wedgeMiddle = wedgeStart() + kSectorStep * 0.5f;
    eng::ObjectRef face = ui::image(engine, "Face", wheel, Place::fill(), "wheel");
    face->setLocalRotation(turnZ(-wedgeMiddle));

    for (int i = 0; i < kSectorCount; ++i) {
        const float turn = kSectorStep * static_cast<float>(i);  // clockwise from the top
        // The sector itself is the volume the needle meets; it is not drawn.
        eng::ObjectRef sector = ui::element(engine, "Piece Holder (" + std::to_string(i) + ")", wheel,
                                            Place::at(kCentre, onWheel(turn, kRingRadius), {kSectorSize, kSectorSize}));
        sector->setLocalRotation(turnZ(-turn));
        sector->addComponent<eng::UiTrigger2D>(eng::UiTrigger2D::box());
        // Its label, on a plate in the middle of its wedge, reading outwards. In the
        // sector's frame (turned with it) the wheel's centre is kRingRadius below.
        const glm::vec2 middle = onWheel(wedgeMiddle, kLabelRadius) - glm::vec2(0.0f, kRingRadius);
        const std::string label = "X" + std::to_string(kSectorValues[i]);
        eng::ObjectRef text = ui::text(engine, "Label", sector, Place::at(kCentre, middle, kLabelSize), label, 28,
                                       glm::vec4{0.2f, 0.1f, 0.05f, 1.0f});
        text->setLocalRotation(turnZ(-wedgeMiddle));
        auto& plate = text->addComponent<eng::UiImage>();
        plate.color = i % 2 == 0 ? kGold : kPale;
    }

    Place needlePlace = Place::at(kCentre, {0, 0}, kNeedleSize);
    needlePlace.pivot = {0.5f, 0.0f};  // turns about its foot, at the hub
    eng::ObjectRef needle = ui::image(engine, "Kim", wheel, needlePlace, "wheel_needle");
    auto& tip = needle->addComponent<eng::UiTrigger2D>(eng::UiTrigger2D::box(kTipSize));
    tip.offset = {0.0f, kRingRadius - kNeedleSize.y * 0.5f};
    auto& kim = needle->addComponent<KimSpinControl>();
    kim.valueNhanCoin = kSectorValues[0];  // the needle starts on the top sector
    ui::image(engine, "Hub", wheel, Place::at(kCentre, {0, 0}, {40, 40}), "wheel_hub");
    return kim.refAs<KimSpinControl>();
}

eng::ObjectRef buildResultPanel(eng::Engine& engine, eng::ObjectRef canvas, const std::string& name, bool isWin) {
    eng::ObjectRef panel = ui::panel(engine, name, canvas, {480, 760});
    eng::ObjectRef window = windowOf(panel);
    auto& result = panel->addComponent<WinLoseGame>();
    result.isWin = isWin;
    const eng::ComponentRef<WinLoseGame> self = result.refAs<WinLoseGame>();

    ui::text(engine, "Title", window, Place::at(kTop, {0, -56}, {420, 72}), isWin ? "VICTORY!" : "DEFEAT", 58,
             isWin ? kGold : kRed);
    eng::ObjectRef box = ui::element(engine, "RewardBox", window, Place::at(kTop, {0, -136}, {320, 70}));
    ui::image(engine, "ZoomGlow", box, Place::fill(-12.0f), "", kGold)->setActive(false);
    ui::image(engine, "CoinIcon", box, Place::at({0, 0.5f}, {32, 0}, {48, 48}), "icon_coin");
    result.CoinEarned_Txt =
        ui::textRef(ui::text(engine, "CoinEarned_Txt", box, Place::at(kCentre, {24, 0}, {240, 64}), "+0", 48, kGold));
    result.animatorZoom = box->addComponent<eng::Animator>(std::string("ResultZoom")).refAs<eng::Animator>();

    result.kimSpinControl = buildWheel(engine, window);

    eng::ObjectRef video = ui::button(engine, "PressClampMulCoin_VideoAds", window,
                                      Place::at(kBottom, {0, 150}, {320, 96}), "button_video", "", [self] {
                                          if (WinLoseGame* r = self.get()) r->PressClampMulCoin_VideoAds();
                                      });
    ui::image(engine, "VideoIcon", video, Place::at({0, 0.5f}, {50, 0}, {52, 40}), "icon_video");
    ui::image(engine, "CoinIcon", video, Place::at({1, 0.5f}, {-44, 0}, {36, 36}), "icon_coin");
    result.ValueMulCoin_Txt =
        ui::textRef(ui::text(engine, "ValueMulCoin_Txt", video, Place::at(kCentre, {6, 0}, {170, 50}), "0", 36));
    ui::closesPanel(panel, ui::button(engine, "PressReplay", window, Place::at(kBottom, {0, 56}, {240, 64}),
                                      "button_close", isWin ? "CONTINUE" : "TRY AGAIN", [self] {
                                          if (WinLoseGame* r = self.get()) r->PressReplay();
                                      }));

    panel->setActive(false);
    return panel;
}

eng::ObjectRef buildBonusOfferPanel(eng::Engine& engine, eng::ObjectRef canvas) {
    eng::ObjectRef panel = ui::panel(engine, "BonusLevelPanel", canvas, {480, 620});
    eng::ObjectRef window = windowOf(panel);
    auto& offer = panel->addComponent<LvBonusCoinPanel>();
    const eng::ComponentRef<LvBonusCoinPanel> self = offer.refAs<LvBonusCoinPanel>();

    ui::text(engine, "Title", window, Place::at(kTop, {0, -56}, {420, 72}), "BONUS LEVEL", 52, kGold);
    ui::text(engine, "Text", window, Place::at(kTop, {0, -140}, {420, 80}),
             "Fuse your heroes, beat the boss\nand win coins!", 28);
    ui::image(engine, "Chest", window, Place::at(kCentre, {0, 40}, {180, 160}), "icon_coin");

    eng::ObjectRef free = ui::button(engine, "PressPlayNow_Free", window, Place::at(kBottom, {0, 150}, {320, 96}),
                                     "button_green", "PLAY FREE", [self] {
                                         if (LvBonusCoinPanel* p = self.get()) p->PressPlayNow_Free();
                                     });
    eng::ObjectRef video = ui::button(engine, "PressBonusLevel_VideoAds", window,
                                      Place::at(kBottom, {0, 150}, {320, 96}), "button_video", "", [self] {
                                          if (LvBonusCoinPanel* p = self.get()) p->PressBonusLevel_VideoAds();
                                      });
    ui::image(engine, "VideoIcon", video, Place::at({0, 0.5f}, {50, 0}, {52, 40}), "icon_video");
    ui::text(engine, "Label", video, Place::at(kCentre, {30, 0}, {180, 50}), "PLAY", 36);
    video->setActive(false);
    ui::closesPanel(panel, ui::button(engine, "PressSkip", window, Place::at(kBottom, {0, 56}, {240, 64}),
                                      "button_close", "NO, THANKS", [self] {
                                          if (LvBonusCoinPanel* p = self.get()) p->PressSkip();
                                      }));
    offer.listBtnBonus = {free, video};

    panel->setActive(false);
    return panel;
}

}  // namespace

void buildResultPanels(eng::Engine& engine, GameManager& gm) {
    installWinLoseInstance(engine);
    const eng::ObjectRef canvas = gm.MainPanel ? gm.MainPanel->parent() : eng::ObjectRef();
    gm.WinGamePanel = buildResultPanel(engine, canvas, "WinGamePanel", true);
    gm.LoseGamePanel = buildResultPanel(engine, canvas, "LoseGamePanel", false);
    gm.BonusLevelPanel = buildBonusOfferPanel(engine, canvas);
}

}  // namespace game
