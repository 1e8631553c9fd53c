#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object_id.h"

namespace eng {

class Engine;
class SceneObject;

// Slot table of scene objects. Freed slots are reused with a new generation, so
// stale ids resolve to nothing.
class ObjectRegistry {
public:
    explicit ObjectRegistry(Engine* engine);
    ObjectRegistry(const ObjectRegistry&) = delete;
    ObjectRegistry& operator=(const ObjectRegistry&) = delete;
    ~ObjectRegistry();

    Engine* engine() const { return engine_; }

    ObjectId reserve();
    void store(ObjectId id, std::unique_ptr<SceneObject> object);
    SceneObject* get(ObjectId id) const {
        if (id.empty() || id.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.object.get() : nullptr;
    }
    void release(ObjectId id);
    size_t liveCount() const { return live_; }

private:
    struct Slot {
        std::unique_ptr<SceneObject> object;
        uint32_t generation = 1;
    };
    Engine* engine_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    size_t live_ = 0;
};

}  // namespace eng
