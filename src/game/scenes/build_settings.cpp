/*
 * Builds the settings window and the how-to-play window as siblings on the main panel's canvas,
 * then joins them with a button. Each window builder attaches its controller component to the
 * panel and gives the buttons callbacks that resolve a reference to it at click time. Both
 * builders return their panel still active; buildSettingPanel adds the link between them and hides
 * both at the end. gm.MainPanel has to be set beforehand, since the canvas and the tutorial's way
 * back are both taken from it.
 */
#include "game/scenes/build_settings.h"

#include <string>

#include "game/core/game_manager.h"
#include "game/features/settings/game_setting.h"
#include "game/features/tutorial/tutorial_game.h"
#include "game/scenes/ui_builder.h"

namespace game {

namespace {

using ui::Place;

const glm::vec4 kGold{1.0f, 0.84f, 0.25f, 1.0f};
const glm::vec4 kInk{0.22f, 0.15f, 0.1f, 1.0f};
// Anchors are fractions of the parent, measured from its bottom left corner, so offsets from kTop
// go down with negative y and offsets from kBottom go up with positive y.
const glm::vec2 kTop{0.5f, 1.0f};
const glm::vec2 kBottom{0.5f, 0.0f};
const glm::vec2 kCentre{0.5f, 0.5f};

// Hands the same reference back, so a panel can be hidden and stored in one expression.
eng::ObjectRef hidden(eng::ObjectRef o) {
    o->setActive(false);
    return o;
}

// A round red button with a cross in the window's top right corner.
eng::ObjectRef closeCorner(eng::Engine& engine, const std::string& name, eng::ObjectRef window,
                           std::function<void()> onClick) {
    // Offset 44 inwards from the corner with a half size of 32, the button leaves a margin of 12
    // on both sides.
    return ui::button(engine, name, window, Place::at({1, 1}, {-44, -44}, {64, 64}), "button_close", "X",
                      std::move(onClick));
}

eng::ObjectRef buildSettingsWindow(eng::Engine& engine, eng::ObjectRef canvas) {
    eng::ObjectRef panel = ui::panel(engine, "SettingPanel", canvas, {440, 420});
    eng::ObjectRef window = panel->findChild("Window");
    auto& setting = panel->addComponent<GameSetting>();
    setting.listImageStatusSound = {"icon_sound_off", "icon_sound_on"};
    // The callbacks capture this reference instead of the local `setting`, which would dangle once
    // the function returns.
    const eng::ComponentRef<GameSetting> self = setting.refAs<GameSetting>();

    ui::text(engine, "Title", window, Place::at(kTop, {0, -64}, {300, 56}), "SETTINGS", 44, kGold);
    closeCorner(engine, "PressClose", window, [self] {
        if (GameSetting* s = self.get()) s->PressClose();
    });
    ui::text(engine, "SoundLabel", window, Place::at(kCentre, {-80, 30}, {180, 48}), "SOUND", 36, kInk);
    eng::ObjectRef toggle = ui::button(engine, "PressSelectSound", window, Place::at(kCentre, {90, 30}, {120, 120}),
                                       "button_blue", "", [self] {
                                           if (GameSetting* s = self.get()) s->PressSelectSound();
                                       });
    // Shown as "on" until the panel first opens and reads the saved switch.
    setting.SoundImage =
        ui::imageRef(ui::image(engine, "SoundImage", toggle, Place::at(kCentre, {0, 4}, {84, 84}), "icon_sound_on"));
    return panel;
}

// One line of the how-to-play panel: a picture made of sprites on the left, the words on the right.
eng::ObjectRef step(eng::Engine& engine, eng::ObjectRef window, int index, const std::string& words) {
    // Rows are 130 high and 150 apart, which leaves gaps of 20: centres at -170, -320 and -470.
    // The third row ends 535 below the top; a fourth would span 555 to 685 and run into the GOT
    // IT! button in a window 700 high.
    const float y = -170.0f - 150.0f * static_cast<float>(index);
    eng::ObjectRef row =
        ui::element(engine, "Step" + std::to_string(index + 1), window, Place::at(kTop, {0, y}, {440, 130}));
    // Measured from the row's left edge, the words cover 195 to 435 and the picture 5 to 195, so
    // the two columns meet without overlapping.
    ui::text(engine, "Text", row, Place::at({1, 0.5f}, {-125, 0}, {240, 130}), words, 25, kInk);
    // Returns the picture area, not the row, so callers place their sprites around the picture's
    // centre.
    return ui::element(engine, "Picture", row, Place::at({0, 0.5f}, {100, 0}, {190, 130}));
}

void buildTutorialSteps(eng::Engine& engine, eng::ObjectRef window) {
    eng::ObjectRef buy = step(engine, window, 0, "Tap a shop button to recruit a hero.");
    // The hero and the coin are children of this sprite and move with it; the hand belongs to the
    // picture and comes later, so it draws on top.
    eng::ObjectRef shop = ui::image(engine, "Shop", buy, Place::at(kCentre, {0, 0}, {120, 96}), "button_buy");
    ui::image(engine, "Hero", shop, Place::at(kCentre, {0, 12}, {56, 56}), "icon_near");
    ui::image(engine, "Coin", shop, Place::at(kBottom, {0, 16}, {24, 24}), "icon_coin");
    ui::image(engine, "Hand", buy, Place::at(kCentre, {44, -30}, {52, 52}), "hand");

    eng::ObjectRef merge = step(engine, window, 1, "Drop a hero on its twin to merge them.");
    ui::image(engine, "Hero", merge, Place::at(kCentre, {-72, 0}, {52, 52}), "icon_near");
    ui::text(engine, "Plus", merge, Place::at(kCentre, {-40, 0}, {24, 40}), "+", 32, kInk);
    ui::image(engine, "Twin", merge, Place::at(kCentre, {-8, 0}, {52, 52}), "icon_near");
    ui::text(engine, "Becomes", merge, Place::at(kCentre, {24, 0}, {24, 40}), "=", 32, kInk);
    // The result is 72 wide against 52 for the two heroes before it, and the star sits over its
    // top right corner.
    ui::image(engine, "Merged", merge, Place::at(kCentre, {62, 0}, {72, 72}), "icon_near");
    ui::image(engine, "Star", merge, Place::at(kCentre, {84, 28}, {32, 32}), "star");

    eng::ObjectRef fight = step(engine, window, 2, "Press FIGHT: heroes battle on their own.");
    ui::image(engine, "Fight", fight, Place::at(kCentre, {0, 0}, {170, 64}), "button_green");
    ui::text(engine, "Label", fight, Place::at(kCentre, {0, 2}, {160, 56}), "FIGHT", 30);
}

eng::ObjectRef buildTutorialWindow(eng::Engine& engine, GameManager& gm, eng::ObjectRef canvas) {
    eng::ObjectRef panel = ui::panel(engine, "TutorialPanel", canvas, {500, 700});
    eng::ObjectRef window = panel->findChild("Window");
    auto& tutorial = panel->addComponent<TutorialGame>();
    // Copied at build time: a main panel assigned to gm later would not reach the tutorial.
    tutorial.MainPanel = gm.MainPanel;
    const eng::ComponentRef<TutorialGame> self = tutorial.refAs<TutorialGame>();

    ui::text(engine, "Title", window, Place::at(kTop, {0, -68}, {400, 56}), "HOW TO PLAY", 44, kGold);
    buildTutorialSteps(engine, window);
    ui::button(engine, "PressCloseTuTorial", window, Place::at(kBottom, {0, 74}, {260, 80}), "button_green", "GOT IT!",
               [self] {
                   if (TutorialGame* t = self.get()) t->PressCloseTuTorial();
               });
    return panel;
}

}  // namespace

void buildSettingPanel(eng::Engine& engine, GameManager& gm) {
    eng::SceneObject* main = gm.MainPanel.get();
    // Without a main panel the canvas stays an empty reference, which is passed on to both window
    // builders.
    const eng::ObjectRef canvas = main != nullptr ? main->parent() : eng::ObjectRef();
    eng::ObjectRef settings = buildSettingsWindow(engine, canvas);
    // Built after the settings panel, so it draws over it.
    eng::ObjectRef tutorial = buildTutorialWindow(engine, gm, canvas);

    // The lookup relies on buildTutorialWindow having added the component. The button is made
    // here, not in buildSettingsWindow, because its callback needs this reference and the tutorial
    // is built second.
    const eng::ComponentRef<TutorialGame> howTo = tutorial->getComponent<TutorialGame>()->refAs<TutorialGame>();
    eng::ObjectRef open = ui::button(engine, "PressOpenTuTorial", settings->findChild("Window"),
                                     Place::at(kBottom, {0, 80}, {300, 80}), "button_green", "HOW TO PLAY", [howTo] {
                                         if (TutorialGame* t = howTo.get()) t->PressOpenTuTorial();
                                     });
    // The gate sits on the settings panel and is given the button as its target.
    settings->addComponent<TutorialButtonGate>().Target = open;

    gm.SettingPanel = hidden(settings);
    // gm keeps no reference to this panel; the button above reaches it through `howTo`.
    hidden(tutorial);
}

}  // namespace game
