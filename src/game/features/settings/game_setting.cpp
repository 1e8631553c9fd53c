/*
 * Keeps the held switch state, its picture and the saved value in step: a press saves the flipped
 * state and then reads it back through the same method awake uses.
 */
#include "game/features/settings/game_setting.h"

#include "engine/core/scene_object.h"
#include "game/core/game_context.h"
#include "game/core/saved_keys.h"
#include "game/core/sound_manager.h"

namespace game {

void GameSetting::SetImageStatusSound() {
    statusSound = prefsOf(engine()).getInt(keys::kIsOnSound, 1);
    isOnSound = statusSound != 0;
    const size_t shown = isOnSound ? 1 : 0;
    eng::UiImage* image = SoundImage.get();
    // A list too short for the wanted sprite leaves the picture as it was.
    if (image != nullptr && shown < listImageStatusSound.size()) image->sprite = listImageStatusSound[shown];
}

void GameSetting::PressSelectSound() {
    playClick(engine());  // before the flip: switching off clicks, switching on is silent
    isOnSound = !isOnSound;
    prefsOf(engine()).setInt(keys::kIsOnSound, isOnSound ? 1 : 0);
    SetImageStatusSound();
}

void GameSetting::PressClose() {
    playClick(engine());
    object().setActive(false);
}

}  // namespace game
