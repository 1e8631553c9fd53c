#pragma once

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace eng {

class UiSystem;

// Marks a UI element as a pointing hint: a hand with its words, the element and its
// children. The layers above set hints on and off as they like; what is drawn is
// decided here, so two hands never show at once:
// - at most one hint is drawn, the last live one in draw order;
// - a hint with `restsWhileWorldBusy` is not drawn while UiSystem::worldBusy() (the
//   world plays out on its own and nothing it points at can be pressed).
// Only the drawing leaves hints out; they stay active and keep their state.
class UiHint : public Cloneable<UiHint> {
public:
    bool restsWhileWorldBusy = true;
};

// The hint to draw this frame (see UiHint), or empty.
ObjectRef drawnHint(const UiSystem& ui);
// True when the object is a hint or lies inside one and that hint is not `drawn`.
bool leftOutByHints(const SceneObject& object, const ObjectRef& drawn);

}  // namespace eng
