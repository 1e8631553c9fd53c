#include "engine/core/scene_object.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "game/core/game_manager.h"
#include "game/core/saved_keys.h"
#include "game/core/saved_values.h"

namespace game {

// At start-up: the duel button opens from levelUnlockPVP on, with its unlock
// panel until the duel is unlocked and its hand until the first duel.
void GameManager::showDuelEntryState() {
    const int displayed = readSavedLevel(engine()) + 1;
    const bool open = displayed >= levelUnlockPVP;
    eng::setActive(EffectPVP, open);
    if (eng::UiButton* b = PVP_Btn.get()) b->interactable = open;
    if (UnlockPVP_Txt) UnlockPVP_Txt->object().setActive(!open);
    if (!open) return;
    if (prefs().getInt(keys::kUnlockPVP, 0) == 0) eng::setActive(PanelUnlockPVP, true);
    eng::setActive(HandTutorialPVP, prefs().getInt(keys::kHandTutorialPVP, 0) == 0);
}

}  // namespace game
