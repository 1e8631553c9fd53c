#include "engine/ui/ui_role_mark.h"

#include "engine/core/scene_object.h"
#include "engine/ui/ui_button.h"

namespace eng {

void UiRoleMark::onAttach() { wasLive_ = isActiveAndEnabled(); }

void UiRoleMark::onLiveChanged() {
    const bool live = isActiveAndEnabled();
    if (live == wasLive_) return;
    wasLive_ = live;
    for (SceneObject* at = &object(); at != nullptr; at = at->parent().get()) {
        if (UiButton* button = at->getComponent<UiButton>()) {
            // A button going out of sight with its mark has no new role; one coming
            // into sight has just been stamped anyway.
            if (button->isActiveAndEnabled()) button->markRoleChange();
            return;
        }
    }
}

}  // namespace eng
