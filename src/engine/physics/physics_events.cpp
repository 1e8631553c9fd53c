#include <algorithm>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace eng {

namespace {

// Only ever built from a collider's own ref, so the cast is exact.
Collider* resolveCollider(const ComponentRefBase& ref) { return static_cast<Collider*>(ref.getBaseInline()); }

}  // namespace

PhysicsWorld::Callback PhysicsWorld::callbackFor(Phase phase, bool trigger) {
    switch (phase) {
        case Phase::Enter:
            return trigger ? Callback{&Component::onTriggerEnter, Component::kTriggerEnter}
                           : Callback{&Component::onContactEnter, Component::kContactEnter};
        case Phase::Stay:
            return trigger ? Callback{&Component::onTriggerStay, Component::kTriggerStay}
                           : Callback{&Component::onContactStay, Component::kContactStay};
        case Phase::Exit:
            break;
    }
    return trigger ? Callback{&Component::onTriggerExit, Component::kTriggerExit}
                   : Callback{&Component::onContactExit, Component::kContactExit};
}

void PhysicsWorld::deliver(const Event& event) {
    const Pair& pair = event.pair;
    // While no volume has been removed since the events were made, the pair's
    // volumes are exactly what its refs resolve to.
    Collider* a = volumesIntact() ? pair.colliderA : resolveCollider(event.refA);
    Collider* b = volumesIntact() ? pair.colliderB : resolveCollider(event.refB);
    if (a == nullptr || b == nullptr) return;
    if (event.phase != Phase::Exit) {
        // An earlier callback of this step may have switched one of them off:
        // its Exit (if owed) comes with the next step.
        if (!a->participates() || !b->participates()) return;
    }
    if (event.phase == Phase::Enter) {
        Pair* current = findPair(pair.a, pair.b);
        if (current == nullptr || current->announced) return;
        current->announced = true;
    }
    const Callback callback = callbackFor(event.phase, pair.trigger);
    deliverSide(*a, event.refB, b, callback);
    const Collider* selfB = volumesIntact() ? b : resolveCollider(event.refB);
    if (selfB != nullptr) deliverSide(*selfB, event.refA, a, callback);
}

void PhysicsWorld::deliverSide(const ComponentRefBase& self, const ComponentRefBase& other, Phase phase, bool trigger) {
    if (const Collider* collider = resolveCollider(self)) {
        deliverSide(*collider, other, nullptr, callbackFor(phase, trigger));
    }
}

void PhysicsWorld::deliverSide(const Collider& self, const ComponentRefBase& other, Collider* otherNow,
                               Callback callback) {
    const bool selfRegistered = self.order_ != 0;
    // Every component of one receiver that hears physics. During delivery components
    // are only ever added (removal waits for the end of the frame), so the ones present
    // now keep their places; a component added by a callback hears from the next event
    // on. A callback may remove the object, so it is looked up again after each one.
    auto hear = [&](SceneObject* object, const ObjectRef& receiver) __attribute__((always_inline)) {
        const size_t count = object->components().size();
        size_t limit = count;
        for (size_t k = 0; k < limit; ++k) {
            Component* component = object->components()[k].get();
            if (!component->hears(callback.bit)) continue;
            Collider* o = otherNow != nullptr && volumesIntact() ? otherNow : resolveCollider(other);
            if (o == nullptr) return;
            const uint64_t removalsBefore = removals_;
            (component->*callback.call)(*o);
            // Removing this object (or the body's, an ancestor) unregisters this volume
            // first: while the volume is registered and none went, the object is there.
            if (!selfRegistered || removals_ != removalsBefore) object = receiver.get();
            if (object == nullptr) return;
            limit = std::min(count, object->components().size());
        }
    };
    // The volume's object, then its body's object when the body sits on an ancestor.
    SceneObject& own = self.object();
    bodyOf(self);  // brings the cached body and its object up to date
    const ObjectRef bodyObject = self.cachedBodyObject_;
    hear(&own, self.objectRef());
    if (SceneObject* o = bodyObject.get()) hear(o, bodyObject);  // callbacks may have removed it
}

void PhysicsWorld::endPairsOfRemoved(Collider& removed) {
    // The removed volume still exists while it detaches: survivors get their Exit
    // now, handed the removed volume. Its own side is being torn down and hears nothing.
    const uint64_t order = removed.order_;
    std::vector<std::pair<ComponentRefBase, bool>> exits;  // survivor, trigger
    for (const Pair& p : pairs_) {
        if ((p.a == order || p.b == order) && p.announced)
            exits.emplace_back(p.a == order ? p.colliderB->ownRef() : p.colliderA->ownRef(), p.trigger);
    }
    std::erase_if(pairs_, [&](const Pair& p) { return p.a == order || p.b == order; });
    if (deliveringStep_) {
        // Exits this step decided on but has not delivered yet.
        for (size_t i = eventCursor_ + 1; i < events_.size(); ++i) {
            Event& e = events_[i];
            if (e.phase != Phase::Exit || (e.pair.a != order && e.pair.b != order)) continue;
            exits.emplace_back(e.pair.a == order ? e.refB : e.refA, e.pair.trigger);
            e.refA.reset();  // delivered here instead
        }
    }
    const ComponentRefBase self = removed.ownRef();
    for (const auto& [survivor, trigger] : exits) deliverSide(survivor, self, Phase::Exit, trigger);
}

}  // namespace eng
