#pragma once

#include "engine/core/component.h"

namespace game {

// The duel unlock panel's close behaviour. Closing it without the video keeps the
// mode locked but stops the panel from opening by itself at start; the duel
// button still opens it.
class UnlockModeOnline : public eng::Cloneable<UnlockModeOnline> {
public:
    void PressClose();
};

}  // namespace game
