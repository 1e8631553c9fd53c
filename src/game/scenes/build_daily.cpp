/*
 * Assembles the daily gift window and its doubling panel, and wires both to the components that
 * run them. buildDailyPanel creates the outer panel, puts DailyDayGame on its window, then adds
 * the coin counter, the day cards and the doubling panel, filling the component's fields as the
 * pieces appear. Taps travel back through component refs held in the button callbacks. Both panels
 * end up inactive, and the caller gets refs to them and to their two components.
 */
#include "game/scenes/build_daily.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "game/core/game_manager.h"
#include "game/core/number_format.h"
#include "game/features/daily/daily_day_game.h"
#include "game/features/daily/text_zoom.h"
#include "game/features/daily/x2_coin_daily_control.h"
#include "game/features/notice/daily_days.h"
#include "game/scenes/ui_builder.h"

namespace game {

namespace {

using ui::Place;

const glm::vec4 kGold{1.0f, 0.84f, 0.25f, 1.0f};
const glm::vec4 kBrown{0.36f, 0.2f, 0.1f, 1.0f};
// Anchors are fractions of the parent with y = 1 at the top, so offsets from kTop are negative to
// go down and offsets from kBottom positive to go up.
const glm::vec2 kTop{0.5f, 1.0f};
const glm::vec2 kBottom{0.5f, 0.0f};
const glm::vec2 kCentre{0.5f, 0.5f};

// Four cards in two rows of two, below the title and the coin counter.
constexpr glm::vec2 kCardSize{200.0f, 232.0f};
// Half the distance between the column centres: cards 200 wide at -106 and +106 leave a gap of 12
// between them.
constexpr float kCardColumnX = 106.0f;
constexpr float kFirstRowY = -284.0f;  // card centres, from the window's top
// The card height of 232 plus a gap of 16.
constexpr float kRowStep = 248.0f;

eng::ObjectRef windowOf(eng::ObjectRef panel) { return panel->findChild("Window"); }

// `day` counts from 1, while the two lists filled here count from 0. Cards must be built in
// ascending order, without gaps, so that entry day - 1 belongs to that day in both ReceiveBtn and
// Daily_Disable_Image_Day.
void buildDayCard(eng::Engine& engine, DailyDayGame& daily, eng::ObjectRef window, int day) {
    const std::string n = std::to_string(day);
    // Day 3 gives column 0 and row 1, so its card is centred at (-106, -532), directly below day 1
    // at (-106, -284).
    const int column = (day - 1) % 2, row = (day - 1) / 2;
    const glm::vec2 at{(column == 0 ? -1.0f : 1.0f) * kCardColumnX, kFirstRowY - kRowStep * static_cast<float>(row)};
    eng::ObjectRef card = ui::image(engine, "Day_" + n, window, Place::at(kTop, at, kCardSize), "daily_card");

    ui::text(engine, "DayNumber", card, Place::at(kTop, {0, -26}, {180, 40}), "DAY " + n, 32, kBrown);
    ui::image(engine, "Gift", card, Place::at(kCentre, {0, 20}, {84, 84}), "icon_gift");
    eng::ObjectRef coins = ui::element(engine, "Coins", card, Place::at(kCentre, {0, -44}, {160, 36}));
    ui::image(engine, "CoinIcon", coins, Place::at({0, 0.5f}, {30, 0}, {30, 30}), "icon_coin");
    // A day with no gift amount shows 0 instead of failing.
    ui::text(engine, "Amount", coins, Place::at(kCentre, {14, 0}, {110, 36}),
             FormatNumber(dailyGiftCoins(day).value_or(0)), 30, kBrown);

    // The callback keeps a component ref and looks it up on every tap, so a tap after the
    // component is gone does nothing. `day` is captured by value because it is a parameter that
    // ends with this call.
    const eng::ComponentRef<DailyDayGame> self = daily.refAs<DailyDayGame>();
    eng::ObjectRef claim = ui::button(engine, "PressGetGiftByDay" + n, card, Place::at(kBottom, {0, 34}, {164, 56}),
                                      "button_green", "CLAIM", [self, day] {
                                          if (DailyDayGame* d = self.get()) d->PressGetGiftByDay(day);
                                      });
    // Built covered and switched off: the panel's start decides which day is on offer.
    claim->getComponent<eng::UiButton>()->interactable = false;
    daily.ReceiveBtn.push_back(ui::buttonRef(claim));
    // Over the whole card, the claim button included; shown on every day not on offer.
    eng::ObjectRef cover = ui::image(engine, "Daily_Disable_Image_Day_" + n, card, Place::fill(), "daily_cover");
    // The lock is a child of the cover, so switching the cover off removes both.
    ui::image(engine, "Lock", cover, Place::at(kCentre, {0, 20}, {64, 64}), "icon_lock");
    daily.Daily_Disable_Image_Day.push_back(cover);
}

// Fills refs.x2Coin itself but returns the panel, which the caller stores in refs.doubling. The
// control sits on the panel, unlike DailyDayGame, which sits on its window.
eng::ObjectRef buildDoublingPanel(eng::Engine& engine, DailyPanelRefs& refs, eng::ObjectRef dailyPanel) {
    eng::ObjectRef panel = ui::panel(engine, "PanelX2CoinDaily", dailyPanel, {440, 540});
    eng::ObjectRef window = windowOf(panel);
    auto& doubling = panel->addComponent<X2CoinDailyControl>();
    const eng::ComponentRef<X2CoinDailyControl> self = doubling.refAs<X2CoinDailyControl>();

    ui::text(engine, "Title", window, Place::at(kTop, {0, -54}, {400, 64}), "YOUR GIFT", 48, kGold);
    ui::image(engine, "Gift", window, Place::at(kTop, {0, -160}, {120, 120}), "icon_gift");
    eng::ObjectRef earn = ui::text(engine, "Earn_Txt", window, Place::at(kTop, {14, -272}, {240, 72}), "+0", 56, kGold);
    // Parented to the amount, not to the window, so the coin belongs to the object that carries
    // the zoom components.
    ui::image(engine, "CoinIcon", earn, Place::at({0, 0.5f}, {-12, 0}, {48, 48}), "icon_coin");
    earn->addComponent<TextZoom>();
    doubling.Earn_Txt = ui::textRef(earn);
    // The animator goes on the same object as TextZoom and the text, and the control keeps a ref
    // to it beside the text's.
    doubling.animatorZoom = earn->addComponent<eng::Animator>(std::string("DailyEarnZoom")).refAs<eng::Animator>();

    eng::ObjectRef video = ui::button(engine, "PressX2CoinGiftByDay", window, Place::at(kBottom, {0, 150}, {320, 96}),
                                      "button_video", "", [self] {
                                          if (X2CoinDailyControl* c = self.get()) c->PressX2CoinGiftByDay();
                                      });
    // The button is made with an empty caption. Its icon goes at the left and its own label is
    // moved 30 to the right to make room.
    ui::image(engine, "VideoIcon", video, Place::at({0, 0.5f}, {50, 0}, {52, 40}), "icon_video");
    ui::text(engine, "Label", video, Place::at(kCentre, {30, 0}, {180, 50}), "x2 COINS", 34);
    ui::closesPanel(panel, ui::button(engine, "PressNoThanks", window, Place::at(kBottom, {0, 56}, {240, 64}),
                                      "button_close", "NO, THANKS", [self] {
                                          if (X2CoinDailyControl* c = self.get()) c->PressNoThanks();
                                      }));

    panel->setActive(false);
    refs.x2Coin = self;
    return panel;
}

}  // namespace

DailyPanelRefs buildDailyPanel(eng::Engine& engine, GameManager& gm, eng::ObjectRef noticeDaily,
                               eng::ObjectRef canvas) {
    // An explicit canvas wins over the main panel's parent. With neither, the ref stays empty and
    // is passed on like that.
    if (!canvas && gm.MainPanel) canvas = gm.MainPanel->parent();
    DailyPanelRefs refs;
    refs.panel = ui::panel(engine, "DailyPanel", canvas, {480, 720});
    eng::ObjectRef window = windowOf(refs.panel);
    auto& daily = window->addComponent<DailyDayGame>();
    const eng::ComponentRef<DailyDayGame> self = daily.refAs<DailyDayGame>();
    daily._imageNoticeDaily = noticeDaily;

    ui::text(engine, "Title", window, Place::at(kTop, {0, -54}, {400, 64}), "DAILY GIFT", 50, kGold);
    ui::closesPanel(refs.panel, ui::button(engine, "PressClose", window, Place::at({1, 1}, {-30, -30}, {64, 64}),
                                           "button_close", "X", [self] {
                                               if (DailyDayGame* d = self.get()) d->PressClose();
                                           }));
    eng::ObjectRef counter = ui::image(engine, "CoinBox", window, Place::at(kTop, {0, -124}, {220, 54}), "pill");
    ui::image(engine, "CoinIcon", counter, Place::at({0, 0.5f}, {28, 0}, {40, 40}), "icon_coin");
    // The "0" stands until the component writes a balance through CoinTxt.
    daily.CoinTxt = ui::textRef(ui::text(engine, "CoinTxt", counter, Place::at(kCentre, {18, 0}, {150, 46}), "0", 30));
    // The layout has room for four days: a fifth would start a third row centred at -780, below
    // the bottom of the 720-high window.
    for (int day = 1; day <= kDailyDays; ++day) buildDayCard(engine, daily, window, day);

    // Comes after the window and its cards, so the doubling panel is a later child of the same
    // panel and lies above them.
    refs.doubling = buildDoublingPanel(engine, refs, refs.panel);
    daily.PanelX2CoinDaily = refs.doubling;
    refs.daily = self;

    refs.panel->setActive(false);
    gm.DailyPanel = refs.panel;
    return refs;
}

}  // namespace game
