#pragma once

#include "engine/core/component.h"

namespace eng {

// Put on a child that tells what its button does (a video icon in place of a price,
// say): whenever the child is shown or hidden while the button stays in sight, the
// nearest UiButton at or above it has taken on a new role (UiButton::markRoleChange).
class UiRoleMark : public Cloneable<UiRoleMark> {
protected:
    void onAttach() override;
    void onLiveChanged() override;

private:
    bool wasLive_ = false;
};

}  // namespace eng
