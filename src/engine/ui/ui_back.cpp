// The back key and what a closing panel uncovers.
#include "engine/core/scene_object.h"
#include "engine/ui/ui_back_action.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace eng {

namespace {

// Edges included: rectangles that merely touch count here, unlike in overlaps() for Shape2D.
bool overlap(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

}  // namespace

// Walks the draw order backwards, so the first live panel met is the one drawn last. The early
// return spares building that order when no panel is registered.
UiPanel* UiSystem::topPanel() const {
    if (panels_.empty()) return nullptr;
    const std::vector<UiRect*> order = drawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        for (UiPanel* panel : (*it)->object().getComponents<UiPanel>()) {
            if (panel->isActiveAndEnabled()) return panel;
        }
    }
    return nullptr;
}

BackResult UiSystem::back() {
    // A live panel ends the search either way, so the screen's back actions are not reached while
    // one is up. An empty closeButton, or one that click() finds not clickable, gives PanelKept.
    if (const UiPanel* panel = topPanel()) {
        SceneObject* close = panel->closeButton.get();
        return close != nullptr && click(*close) ? BackResult::ClosedPanel : BackResult::PanelKept;
    }
    for (UiBackAction* action : backActions_) {
        if (!action->isActiveAndEnabled() || !action->onBack) continue;
        // A copy: the action may remove its own component while it runs.
        const std::function<void()> run = action->onBack;
        // Returning straight after the call means one action per key press, and the loop does not
        // go on over a list the action may have changed.
        run();
        return BackResult::ScreenBack;
    }
    return BackResult::Nothing;
}

// Called by UiPanel::onLiveChanged when a panel stops being live. Restarts shownAt for the live
// buttons whose screen rectangles meet the panel's.
void UiSystem::panelClosed(const UiPanel& panel) {
    const UiRect* rect = panel.getComponent<UiRect>();
    if (rect == nullptr) return;
    const Rect covered = rect->screenRect();
    for (UiButton* button : buttons_) {
        if (!button->isActiveAndEnabled()) continue;
        const UiRect* own = button->getComponent<UiRect>();
        if (own != nullptr && overlap(covered, own->screenRect())) button->markRoleChange();
    }
}

}  // namespace eng
