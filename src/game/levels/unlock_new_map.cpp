/*
 * Fills the panel from the saved environment index when it starts, then clears the kPopUpImgMap
 * flag that LoadIconMapLevel sets and showEnvironment reads. The button only hides the panel.
 */
#include "game/levels/unlock_new_map.h"

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/core/game_context.h"
#include "game/core/saved_keys.h"
#include "game/core/sound_manager.h"

namespace game {

void UnlockNewMap::start() {
    eng::SettingsStore& prefs = prefsOf(engine());
    int e = prefs.getInt(keys::kIndexImgMap, 0);
    if (e < 0 || e >= static_cast<int>(listImageMap.size())) {
        engine().log().error("saved environment " + std::to_string(e) + " has no picture; showing environment 0");
        e = 0;
    }
    // Index 0 can still be past the end of an empty picture list, and the name list may be
    // shorter, so each is checked again.
    const size_t i = static_cast<size_t>(e);
    if (eng::UiImage* img = MapImg.get(); img != nullptr && i < listImageMap.size()) img->sprite = listImageMap[i];
    if (eng::UiText* name = MapName_Txt.get(); name != nullptr && i < listMapName.size()) name->text = listMapName[i];
    prefs.setInt(keys::kPopUpImgMap, 0);
}

void UnlockNewMap::PressClose() {
    playClick(engine());
    object().setActive(false);
}

}  // namespace game
