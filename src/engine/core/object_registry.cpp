#include "engine/core/object_registry.h"

#include <cassert>

#include "engine/core/scene_object.h"

namespace eng {

ObjectRegistry::ObjectRegistry(Engine* engine) : engine_(engine) {}
ObjectRegistry::~ObjectRegistry() = default;

ObjectId ObjectRegistry::reserve() {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    return ObjectId{index, slots_[index].generation};
}

void ObjectRegistry::store(ObjectId id, std::unique_ptr<SceneObject> object) {
    assert(id.index < slots_.size() && slots_[id.index].generation == id.generation);
    slots_[id.index].object = std::move(object);
    ++live_;
}

void ObjectRegistry::release(ObjectId id) {
    if (get(id) == nullptr) return;
    Slot& slot = slots_[id.index];
    // Bump the generation first so lookups during the object's destructor read empty.
    std::unique_ptr<SceneObject> dying = std::move(slot.object);
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    free_.push_back(id.index);
    --live_;
    dying.reset();
}

}  // namespace eng
