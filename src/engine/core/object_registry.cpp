/*
 * Hands out slots for scene objects and builds and destroys the objects in place. An id goes
 * through reserve, then emplace, then release, which returns the slot to free_ under a new
 * generation. Blocks are added but not freed until the registry goes, so an object's address is
 * stable for its lifetime. In address-sanitizer builds, storage without an object is poisoned, so
 * a stale pointer into it is reported.
 */
#include "engine/core/object_registry.h"

#include <cassert>
#include <memory>
#include <new>
#include <utility>

#include "engine/core/scene_object.h"

#if defined(__SANITIZE_ADDRESS__)
#define MF_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MF_ASAN 1
#endif
#endif
#if defined(MF_ASAN)
#include <sanitizer/asan_interface.h>
#define MF_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define MF_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define MF_POISON(address, size) ((void)(address), (void)(size))
#define MF_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace eng {

static_assert(alignof(SceneObject) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "a block of storage is aligned for objects");

ObjectRegistry::ObjectRegistry(Engine* engine) : engine_(engine) {}

ObjectRegistry::~ObjectRegistry() {
    for (Slot& slot : slots_) {
        // The slot is nulled before the destructor runs, so a lookup made from it finds nothing
        // for the dying object.
        if (slot.object != nullptr) std::destroy_at(std::exchange(slot.object, nullptr));
    }
    // Handed back whole: the allocator's checker must not find poisoned bytes in it.
    for (const auto& block : blocks_) MF_UNPOISON(block.get(), kSlotsPerBlock * sizeof(SceneObject));
}

void* ObjectRegistry::storageOf(uint32_t index) const {
    // For example, index 300 lies in block 2 at position 44, with 128 slots to a block.
    return blocks_[index / kSlotsPerBlock].get() + (index % kSlotsPerBlock) * sizeof(SceneObject);
}

ObjectId ObjectRegistry::reserve() {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
        // True when the new index is the first of a block: index 128 needs block 1 while only
        // block 0 exists.
        if (index / kSlotsPerBlock >= blocks_.size()) {
            blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(kSlotsPerBlock * sizeof(SceneObject)));
            // Storage without an object in it reads as freed memory to the address checker.
            MF_POISON(blocks_.back().get(), kSlotsPerBlock * sizeof(SceneObject));
        }
    }
    // Until emplace is called, this id resolves to null because the slot has no object yet.
    return ObjectId{index, slots_[index].generation};
}

SceneObject& ObjectRegistry::emplace(ObjectId id, std::string name) {
    assert(id.index < slots_.size() && slots_[id.index].generation == id.generation);
    assert(slots_[id.index].object == nullptr);
    void* storage = storageOf(id.index);
    MF_UNPOISON(storage, sizeof(SceneObject));
    SceneObject* object = ::new (storage) SceneObject(*engine_, id, std::move(name));
    slots_[id.index].object = object;
    ++live_;
    return *object;
}

void ObjectRegistry::release(ObjectId id) {
    // A stale or repeated release stops here, so a slot cannot enter free_ twice.
    if (get(id) == nullptr) return;
    Slot& slot = slots_[id.index];
    // Bump the generation first so lookups during the object's destructor read empty.
    SceneObject* dying = std::exchange(slot.object, nullptr);
    ++slot.generation;
    // On wrap-around 0 is skipped, as it marks an empty id.
    if (slot.generation == 0) slot.generation = 1;
    --live_;
    std::destroy_at(dying);
    MF_POISON(dying, sizeof(SceneObject));
    // Free for reuse only once the storage is empty again.
    free_.push_back(id.index);
}

}  // namespace eng
