#include "game/scenes/game_hud.h"

#include "engine/camera/camera.h"
#include "engine/ui/ui_hint.h"
#include "engine/ui/ui_system.h"
#include "game/core/game_manager.h"
#include "game/scenes/scene_parts.h"
#include "game/scenes/tutorial_hint.h"
#include "game/scenes/ui_builder.h"

namespace game {

namespace {

using ui::Place;

const glm::vec4 kGold{1.0f, 0.84f, 0.25f, 1.0f};
const glm::vec2 kTop{0.5f, 1.0f};
const glm::vec2 kBottom{0.5f, 0.0f};
// The shop's row sits clear of the banner strip along the bottom of the screen.
constexpr float kShopY = 150.0f;

eng::ObjectRef hidden(eng::ObjectRef o) {
    o->setActive(false);
    return o;
}

// A hint: a hand whose fingertip rests on its target and a line of words over it,
// kept on the target by its TutorialHint, and for a cell a frame around the cell.
// The words' box is wide enough for each hint's line at its size, so none wraps.
// A button is found by name under MainPanel, `spot` being where on it the fingertip
// rests (fractions of the button from its bottom-left corner).
eng::ObjectRef hint(eng::Engine& engine, const std::string& name, eng::ObjectRef parent, const std::string& words,
                    TutorialHint::Aim aim, const std::string& button = "", glm::vec2 spot = {0.5f, 0.5f}) {
    eng::ObjectRef h = ui::element(engine, name, parent, Place::fill());
    h->addComponent<eng::UiHint>();
    auto& placer = h->addComponent<TutorialHint>();
    placer.aim = aim;
    placer.buttonName = button;
    placer.buttonSpot = spot;
    const glm::vec2 corner{0.0f, 0.0f};
    // The hand's fingertip is near the top of its picture, a little left of the middle.
    eng::ObjectRef hand = ui::image(engine, "Hand", h, Place{corner, corner, {0, 0}, {56, 56}, {0.44f, 0.94f}}, "hand");
    hand->getComponent<eng::UiImage>()->raycastTarget = false;
    // Over a button the words fit the strip between the buy buttons and Fight.
    const bool onButton = aim == TutorialHint::Aim::Button;
    ui::text(engine, "Text", h, Place{corner, corner, {0, 0}, {440, onButton ? 24.0f : 30.0f}, {0.5f, 0.0f}}, words,
             onButton ? 20.0f : 24.0f, kGold);
    if (aim == TutorialHint::Aim::Cell) {
        eng::ObjectRef mark = ui::element(engine, "Mark", h, Place{corner, corner, {0, 0}, {0, 0}, {0.0f, 0.0f}});
        constexpr float kBar = 4.0f;
        ui::image(engine, "Bottom", mark, Place{{0, 0}, {1, 0}, {0, 0}, {kBar, kBar}, {0.5f, 0.5f}}, "", kGold);
        ui::image(engine, "Top", mark, Place{{0, 1}, {1, 1}, {0, 0}, {kBar, kBar}, {0.5f, 0.5f}}, "", kGold);
        ui::image(engine, "Left", mark, Place{{0, 0}, {0, 1}, {0, 0}, {kBar, kBar}, {0.5f, 0.5f}}, "", kGold);
        ui::image(engine, "Right", mark, Place{{1, 0}, {1, 1}, {0, 0}, {kBar, kBar}, {0.5f, 0.5f}}, "", kGold);
    }
    h->setActive(false);
    return h;
}

void buildShop(eng::Engine& engine, GameManager& gm, eng::ObjectRef main) {
    const eng::ComponentRef<GameManager> g = gm.refAs<GameManager>();
    struct Buy {
        const char* name;
        const char* icon;
        const char* kind;  // names the button's price text and video icon
        void (GameManager::*press)();
    };
    const Buy buys[] = {{"PressCreatePlayerNear", "icon_near", "Near", &GameManager::PressCreatePlayerNear},
                        {"PressCreatePlayerFar", "icon_far", "Far", &GameManager::PressCreatePlayerFar},
                        {"PressCreatePhep", "icon_phep", "Phep", &GameManager::PressCreatePhep}};
    for (int i = 0; i < 3; ++i) {
        const Buy b = buys[i];
        eng::ObjectRef button = ui::button(
            engine, b.name, main, Place::at(kBottom, {-175.0f + 175.0f * static_cast<float>(i), kShopY}, {160, 112}),
            "button_buy", "",
            [g, press = b.press] {
                if (GameManager* m = g.get()) (m->*press)();
            });
        ui::image(engine, "Icon", button, Place::at({0.5f, 0.5f}, {0, 16}, {64, 64}), b.icon);
        eng::ObjectRef price = ui::text(engine, std::string("CoinBuy") + b.kind + "_Txt", button, Place::at({0.5f, 0.0f}, {12, 20}, {120, 34}), "50", 28);
        ui::image(engine, "Coin", price, Place::at({0.0f, 0.5f}, {-4, 0}, {26, 26}), "icon_coin");
        gm.listCoinBuyPlayer.push_back(ui::textRef(price));
        gm.listObjectButton.push_back(button);
        gm.listObjVideoAdsPlayer.push_back(
            hidden(ui::marksRole(ui::image(engine, std::string("VideoAds") + b.kind, button,
                                           Place::at({0.5f, 0.0f}, {0, 22}, {48, 34}), "icon_video"))));
        if (i == 2) gm.listBtnATK.push_back(button);  // the mage waits until the tutorial is over
    }
}

void buildHeader(eng::Engine& engine, GameManager& gm, eng::ObjectRef main) {
    eng::ObjectRef coins = ui::image(engine, "CoinBox", main, Place::at({0, 1}, {105, -42}, {190, 56}), "pill");
    ui::image(engine, "CoinIcon", coins, Place::at({0, 0.5f}, {26, 0}, {40, 40}), "icon_coin");
    gm.Coin_Txt = ui::textRef(ui::text(engine, "Coin_Txt", coins, Place::at({0.5f, 0.5f}, {18, 0}, {130, 44}), "0", 30));
    // The title takes the room between the coin pill (to x 200) and the settings
    // button in the top-right corner (from x 454), so the widest counter and the
    // longest title ("LEVEL 99999") never meet; a long title shrinks to fit.
    gm.Level_Txt =
        ui::textRef(ui::text(engine, "Level_Txt", main, Place::at({0, 1}, {327, -40}, {242, 48}), "LEVEL 1", 38));
    // Under the title and the pill, above the level strip.
    gm.NameLevel_Txt =
        ui::textRef(ui::text(engine, "NameLevel_Txt", main, Place::at(kTop, {0, -86}, {300, 28}), "", 24, kGold));
    // The level strip's slots are built with the level objects (build_levels.cpp).
    gm.ObjectProccessLevel = ui::element(engine, "ObjectProccessLevel", main, Place::at(kTop, {0, -118}, {400, 36}));
}

// Objects of features that are not playable yet: named, hidden, and inert.
void buildPlaceholders(eng::Engine& engine, GameManager& gm, eng::ObjectRef canvas, eng::ObjectRef main) {
    auto element = [&](const char* name, eng::ObjectRef parent) {
        return hidden(ui::element(engine, name, parent, Place::fill()));
    };
    gm.Tutorial_BonusLv = element("Tutorial_BonusLv", canvas);
    gm.CurrentMapImg = ui::imageRef(hidden(ui::image(engine, "CurrentMapImg", main, Place::fill(), "")));
    gm.NextMapImg = ui::imageRef(hidden(ui::image(engine, "NextMapImg", main, Place::fill(), "")));
}

// A round side button with its icon; `press` is the GameManager operation it calls.
eng::ObjectRef sideButton(eng::Engine& engine, GameManager& gm, eng::ObjectRef main, const char* name, glm::vec2 anchor,
                          glm::vec2 at, const char* icon, void (GameManager::*press)()) {
    const eng::ComponentRef<GameManager> g = gm.refAs<GameManager>();
    eng::ObjectRef button =
        ui::button(engine, name, main, Place::at(anchor, at, {84, 84}), "button_round", "", [g, press] {
            if (GameManager* m = g.get()) (m->*press)();
        });
    ui::image(engine, "Icon", button, Place::at({0.5f, 0.5f}, {0, 0}, {60, 60}), icon);
    return button;
}

eng::ObjectRef badge(eng::Engine& engine, const char* name, eng::ObjectRef button) {
    return hidden(ui::image(engine, name, button, Place::at({1, 1}, {-10, -10}, {30, 30}), "badge"));
}

MainScreenRefs buildSideButtons(eng::Engine& engine, GameManager& gm, eng::ObjectRef main) {
    MainScreenRefs r;
    const glm::vec2 left{0, 1}, right{1, 1};
    r.dailyButton =
        sideButton(engine, gm, main, "PressDailyGift", left, {52, -200}, "icon_gift", &GameManager::PressDailyGift);
    r.spinButton =
        sideButton(engine, gm, main, "PressSpinLucky", left, {52, -292}, "icon_wheel", &GameManager::PressSpinLucky);
    r.albumButton =
        sideButton(engine, gm, main, "PressMyCard", right, {-62, -345}, "icon_album", &GameManager::PressMyCard);
    r.settingButton =
        sideButton(engine, gm, main, "PressSetting", right, {-44, -42}, "icon_gear", &GameManager::PressSetting);
    r.noticeDaily = badge(engine, "_imageNoticeDaily", r.dailyButton);
    r.noticeLuckySpin = badge(engine, "_imageNoticeLuckySpin", r.spinButton);
    return r;
}

void buildTutorialHints(eng::Engine& engine, GameManager& gm, eng::ObjectRef canvas) {
    using Aim = TutorialHint::Aim;
    // On a buy button the fingertip rests on the icon's top corner, clear of the price
    // below; on Fight it rests right of the label's letters.
    const glm::vec2 onIcon{0.68f, 0.86f}, besideLabel{0.84f, 0.45f};
    eng::ObjectRef onCell = hint(engine, "Tutorial1_DragWarrior", canvas, "Drag your warrior here", Aim::Cell);
    onCell->getComponent<TutorialHint>()->cell = {2, 2};
    gm.listStepTutorial1 = {
        hint(engine, "Tutorial1_BuyArcher", canvas, "Recruit an archer", Aim::Button, "PressCreatePlayerFar", onIcon),
        onCell,
        hint(engine, "Tutorial1_Fight", canvas, "Press Fight!", Aim::Button, "PressFight", besideLabel),
    };
    gm.listStepTutorial2 = {
        hint(engine, "Tutorial2_BuyWarrior", canvas, "Recruit another warrior", Aim::Button, "PressCreatePlayerNear",
             onIcon),
        hint(engine, "Tutorial2_Merge", canvas, "Drop a warrior on its twin", Aim::Twin),
    };
}

}  // namespace

MainScreenRefs buildGameHud(eng::Engine& engine, GameManager& gm) {
    eng::ObjectRef canvas = ui::element(engine, "Canvas", {}, Place::fill());
    eng::ObjectRef main = ui::element(engine, "MainPanel", canvas, Place::fill());
    gm.MainPanel = main;
    buildHeader(engine, gm, main);
    buildShop(engine, gm, main);
    const MainScreenRefs refs = buildSideButtons(engine, gm, main);
    buildPlaceholders(engine, gm, canvas, main);
    buildTutorialHints(engine, gm, canvas);
    return refs;
}

}  // namespace game
