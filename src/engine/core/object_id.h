#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace eng {

// Slot number plus generation: a removed object's slot gets a new generation, so
// an old id never resolves to whatever later takes the slot.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 is never handed out: a default id is empty

    bool empty() const { return generation == 0; }
    auto operator<=>(const ObjectId&) const = default;
};

}  // namespace eng

template <>
struct std::hash<eng::ObjectId> {
    size_t operator()(const eng::ObjectId& id) const noexcept {
        return (static_cast<size_t>(id.generation) << 32) ^ id.index;
    }
};
