/*
 * Lists buttons with UiSystem and stamps the real time at which each one attaches, turns live or
 * changes role.
 */
#include "engine/ui/ui_button.h"

#include "engine/core/engine.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace eng {

bool UiButton::clickable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    const UiRect* rect = getComponent<UiRect>();
    // The object's own active state was checked above, so only the rect's enabled flag is left to
    // test.
    return rect != nullptr && rect->enabled();
}

void UiButton::markRoleChange() { shownAt_ = engine().time().realTime(); }

void UiButton::onAttach() {
    engine().ui().buttons_.push_back(this);
    markRoleChange();
    wasLive_ = isActiveAndEnabled();
}

void UiButton::onDetach() { UiSystem::unregister(engine().ui().buttons_, this); }

void UiButton::onLiveChanged() {
    const bool live = isActiveAndEnabled();
    // Only the step from not live to live restamps; a repeated notification leaves shownAt alone.
    if (live && !wasLive_) markRoleChange();
    wasLive_ = live;
}

}  // namespace eng
