#pragma once

#include <functional>

#include "engine/core/component.h"

namespace eng {

// A clickable UI element (needs a UiRect on the same object). See UiSystem for
// how pointer presses become clicks.
//
// Copying a button (spawning a copy of its tree) copies onClick as it is: what the
// handler captured is not re-pointed into the copy. Capture ObjectRef /
// ComponentRef (they read empty once the target is gone), never raw pointers or
// references to objects, and set the handler on the spawned copy when it has to
// act on that copy.
class UiButton : public Cloneable<UiButton> {
public:
    bool interactable = true;
    std::function<void()> onClick;

    UiButton() = default;
    explicit UiButton(std::function<void()> handler) : onClick(std::move(handler)) {}

    // Live (active and enabled, with an active and enabled UiRect) and interactable.
    bool clickable() const;

    // When the button last came into sight or took on a new role, on the engine's
    // real clock: set when it is attached, when it becomes live, when a panel over it
    // closes, and by markRoleChange. A front end holds back presses that come too
    // soon after it, so a tap meant for what was there before does not land here.
    double shownAt() const { return shownAt_; }
    // The button now does something else (a price became a video offer, ...).
    void markRoleChange();

protected:
    void onAttach() override;
    void onDetach() override;
    void onLiveChanged() override;

private:
    double shownAt_ = 0.0;
    bool wasLive_ = false;
};

}  // namespace eng
