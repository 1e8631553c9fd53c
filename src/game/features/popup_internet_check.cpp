/*
 * Closes the popup by deactivating the object it sits on.
 */
#include "game/features/popup_internet_check.h"

#include "engine/core/scene_object.h"

namespace game {

void PopupInternetCheck::PressCloseAlert() { object().setActive(false); }

}  // namespace game
