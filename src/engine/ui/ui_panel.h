#pragma once

#include "engine/core/component.h"

namespace eng {

// Marks a UI element (needs a UiRect on the same object) as a panel: while it is
// live it takes the pointer within its rectangle, so neither the world behind it
// nor buttons drawn below it are picked there. A panel stretched over the whole
// canvas blocks everything under it.
//
// When a panel closes, the buttons that were under it count as just shown
// (UiButton::shownAt): the next tap may have been meant for the panel.
class UiPanel : public Cloneable<UiPanel> {
public:
    // The button that closes the panel as the player would (its close, skip or
    // continue button); the back key presses it (UiSystem::back). Empty: the back
    // key leaves the panel alone.
    ObjectRef closeButton;

    void visitRefs(RefVisitor& visitor) override { visitor.visit(closeButton); }

protected:
    void onAttach() override;
    void onDetach() override;
    void onLiveChanged() override;

private:
    bool wasLive_ = false;
};

}  // namespace eng
