#pragma once

#include "engine/core/component.h"

namespace eng {

// Marks a UI element (needs a UiRect on the same object) as a panel: while it is
// live it takes the pointer within its rectangle, so neither the world behind it
// nor buttons drawn below it are picked there. A panel stretched over the whole
// canvas blocks everything under it.
class UiPanel : public Cloneable<UiPanel> {
protected:
    void onAttach() override;
    void onDetach() override;
};

}  // namespace eng
