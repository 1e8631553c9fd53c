#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object_id.h"

namespace eng {

class Engine;
class SceneObject;

// Slot table of scene objects. Freed slots are reused with a new generation, so
// stale ids resolve to nothing. Each slot owns the storage of its object, in
// blocks of slots that stay put: an object is built in its slot's place and a later
// object of the same slot reuses it, so scene loads make and free no object blocks.
class ObjectRegistry {
public:
    explicit ObjectRegistry(Engine* engine);
    ObjectRegistry(const ObjectRegistry&) = delete;
    ObjectRegistry& operator=(const ObjectRegistry&) = delete;
    ~ObjectRegistry();

    Engine* engine() const { return engine_; }

    ObjectId reserve();
    // Builds the object for a reserved id in that slot's storage.
    SceneObject& emplace(ObjectId id, std::string name);
    SceneObject* get(ObjectId id) const {
        if (id.empty() || id.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    void release(ObjectId id);
    size_t liveCount() const { return live_; }

private:
    struct Slot {
        SceneObject* object = nullptr;  // built in place in the slot's storage, or null
        uint32_t generation = 1;
    };
    static constexpr size_t kSlotsPerBlock = 128;
    void* storageOf(uint32_t index) const;

    Engine* engine_;
    std::vector<Slot> slots_;
    // Raw storage for kSlotsPerBlock objects each, slot i in block i / kSlotsPerBlock.
    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    std::vector<uint32_t> free_;
    size_t live_ = 0;
};

}  // namespace eng
