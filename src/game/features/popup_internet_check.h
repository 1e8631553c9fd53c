#pragma once

#include "engine/core/component.h"

namespace game {

// The no-connection popup the duel shows instead of its matchmaking panel when
// the device reports no network. The player can try again with the duel button.
class PopupInternetCheck : public eng::Cloneable<PopupInternetCheck> {
public:
    // Hides the popup (no sound).
    void PressCloseAlert();
};

}  // namespace game
