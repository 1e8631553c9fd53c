#include "game/scenes/build_quit_panel.h"

#include "engine/ui/ui_back_action.h"
#include "game/core/game_manager.h"
#include "game/features/quit_confirm.h"
#include "game/scenes/ui_builder.h"

namespace game {

using ui::Place;

void buildQuitPanel(eng::Engine& engine, GameManager& gm) {
    const eng::ObjectRef canvas = gm.MainPanel ? gm.MainPanel->parent() : eng::ObjectRef();
    eng::ObjectRef panel = ui::panel(engine, "QuitGamePanel", canvas, {420, 330});
    eng::ObjectRef window = panel->findChild("Window");
    ui::text(engine, "Title", window, Place::at({0.5f, 1.0f}, {0, -64}, {380, 52}), "QUIT THE GAME?", 36,
             {1.0f, 0.84f, 0.25f, 1.0f});
    ui::text(engine, "Text", window, Place::at({0.5f, 0.5f}, {0, 28}, {380, 40}), "Your progress is saved.", 24);

    eng::ObjectRef asker = engine.createObject("QuitConfirm");
    auto& quit = asker->addComponent<QuitConfirm>();
    quit.panel = panel;
    const eng::ComponentRef<QuitConfirm> self = quit.refAs<QuitConfirm>();
    ui::button(engine, "PressQuitGame", window, Place::at({0.5f, 0.0f}, {-98, 66}, {180, 72}), "button_close", "QUIT",
               [self] {
                   if (QuitConfirm* q = self.get()) q->PressQuitGame();
               });
    eng::ObjectRef keep = ui::button(engine, "PressKeepPlaying", window, Place::at({0.5f, 0.0f}, {98, 66}, {180, 72}),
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
