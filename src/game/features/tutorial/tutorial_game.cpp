/*
 * Swaps the how-to-play panel with the main panel and gates the button that opens it, the two
 * being linked by the saved tutorial flag.
 */
#include "game/features/tutorial/tutorial_game.h"

#include "engine/core/scene_object.h"
#include "game/core/game_context.h"
#include "game/core/saved_keys.h"
#include "game/core/sound_manager.h"

namespace game {

void TutorialGame::PressOpenTuTorial() {
    playClick(engine());
    if (eng::SceneObject* main = MainPanel.get()) main->setActive(false);
    object().setActive(true);
}

void TutorialGame::PressCloseTuTorial() {
    playClick(engine());
    // Saved before the main panel returns, so a gate enabled along with it already reads 1.
    prefsOf(engine()).setInt(keys::kTutorial, 1);
    object().setActive(false);
    if (eng::SceneObject* main = MainPanel.get()) main->setActive(true);
}

void TutorialButtonGate::onEnable() {
    if (eng::SceneObject* target = Target.get()) target->setActive(prefsOf(engine()).getInt(keys::kTutorial, 0) != 0);
}

}  // namespace game
