/*
 * Fills an object's callback masks by asking its first 64 components about each callback.
 */
#include "engine/physics/listeners.h"

#include <algorithm>

namespace eng {

void Listeners::rebuild(const SceneObject& object) {
    const auto& list = object.components();
    count_ = list.size();
    lastId_ = list.empty() ? 0 : list.back()->id();
    for (size_t b = 0; b < kCallbacks; ++b) {
        uint64_t mask = 0;
        for (size_t k = 0; k < std::min(count_, kMasked); ++k) {
            // With b = 2 the flag asked about is 4; a hearer at k = 3 adds 8.
            if (list[k]->hears(static_cast<uint8_t>(1u << b))) mask |= uint64_t{1} << k;
        }
        masks_[b] = mask;
    }
}

}  // namespace eng
