/*
 * Shows the quit question and carries out the answer to it.
 */
#include "game/features/quit_confirm.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "game/core/sound_manager.h"

namespace game {

void QuitConfirm::Ask() { eng::setActive(panel, true); }

void QuitConfirm::PressQuitGame() {
    playClick(engine());
    // The posted action captures the engine rather than this component, which it therefore does
    // not need when it runs.
    eng::Engine* run = &engine();
    run->actions().post([run] { run->requestQuit(); });
}

void QuitConfirm::PressKeepPlaying() {
    playClick(engine());
    eng::setActive(panel, false);
}

}  // namespace game
