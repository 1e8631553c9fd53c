#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "engine/core/scene_object.h"

namespace eng {

// Which components of one object hear each physics callback: for each callback a
// mask of places in the object's component list (the first 64 places; past them
// delivery asks each component itself). Kept until the list changes: components
// are only appended, each with an id above every earlier one, or taken out, so an
// unchanged count and last id mean an unchanged list.
class Listeners {
public:
    static constexpr size_t kMasked = 64;

    // Brings the masks up to date with the object's list now.
    void refresh(const SceneObject& object) {
        const auto& list = object.components();
        const uint64_t last = list.empty() ? 0 : list.back()->id();
        if (list.size() != count_ || last != lastId_) rebuild(object);
    }

    // The places that hear the callback with bit `bit` (one of Component::PhysicsCallbacks).
    uint64_t mask(uint8_t bit) const { return masks_[std::countr_zero(bit)]; }
    // The length of the list the masks were made from.
    size_t count() const { return count_; }

private:
    static constexpr size_t kCallbacks = 6;
    void rebuild(const SceneObject& object);

    size_t count_ = SIZE_MAX;  // none made yet
    uint64_t lastId_ = 0;
    uint64_t masks_[kCallbacks] = {};
};

}  // namespace eng
