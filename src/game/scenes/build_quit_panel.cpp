/*
 * Builds the quit question and wires both of its buttons and the back action to one QuitConfirm.
 * That component sits on an object of its own, outside the panel, and keeps a reference to the
 * panel. Each callback holds a component reference and resolves it when it runs, so it does
 * nothing if the component is gone. The panel is switched off last, once everything is attached.
 */
#include "game/scenes/build_quit_panel.h"

#include "engine/ui/ui_back_action.h"
#include "game/core/game_manager.h"
#include "game/features/quit_confirm.h"
#include "game/scenes/ui_builder.h"

namespace game {

using ui::Place;

void buildQuitPanel(eng::Engine& engine, GameManager& gm) {
    const eng::ObjectRef canvas = gm.MainPanel ? gm.MainPanel->parent() : eng::ObjectRef();
    eng::ObjectRef panel = ui::panel(engine, "QuitGamePanel", canvas, {440, 380});
    eng::ObjectRef window = panel->findChild("Window");
    ui::text(engine, "Title", window, Place::at({0.5f, 1.0f}, {0, -56}, {400, 52}), "QUIT THE GAME?", 36,
             {1.0f, 0.84f, 0.25f, 1.0f});
    ui::text(engine, "Text", window, Place::at({0.5f, 1.0f}, {0, -114}, {400, 40}), "Your progress is saved.", 24);

    eng::ObjectRef asker = engine.createObject("QuitConfirm");
    auto& quit = asker->addComponent<QuitConfirm>();
    quit.panel = panel;
    const eng::ComponentRef<QuitConfirm> self = quit.refAs<QuitConfirm>();
    ui::button(engine, "PressQuitGame", window, Place::at({0.5f, 0.0f}, {0, 56}, {220, 64}), "button_close", "QUIT",
               [self] {
                   if (QuitConfirm* q = self.get()) q->PressQuitGame();
               });
    // Centred 150 above the bottom and 96 high, it spans 102 to 198, clear of the quit button's
    // top at 88.
    eng::ObjectRef keep = ui::button(engine, "PressKeepPlaying", window, Place::at({0.5f, 0.0f}, {0, 150}, {320, 96}),
                                     "button_green", "KEEP PLAYING", [self] {
                                         if (QuitConfirm* q = self.get()) q->PressKeepPlaying();
                                     });
    ui::closesPanel(panel, keep);
    asker->addComponent<eng::UiBackAction>([self] {
        if (QuitConfirm* q = self.get()) q->Ask();
    });
    panel->setActive(false);
}

}  // namespace game
