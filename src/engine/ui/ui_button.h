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

protected:
    void onAttach() override;
    void onDetach() override;
};

}  // namespace eng
