/*
 * Lists panels with UiSystem and reports the moment a live one stops being live.
 */
#include "engine/ui/ui_panel.h"

#include "engine/core/engine.h"
#include "engine/ui/ui_system.h"

namespace eng {

void UiPanel::onAttach() {
    engine().ui().panels_.push_back(this);
    wasLive_ = isActiveAndEnabled();
}

void UiPanel::onDetach() { UiSystem::unregister(engine().ui().panels_, this); }

void UiPanel::onLiveChanged() {
    const bool live = isActiveAndEnabled();
    // Without this check, a repeated notification on a closed panel would restamp the buttons
    // under it again.
    if (live == wasLive_) return;
    wasLive_ = live;
    if (!live) engine().ui().panelClosed(*this);
}

}  // namespace eng
