#include <algorithm>
#include <bit>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/listeners.h"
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

void PhysicsWorld::deliver(Delivering& now, Phase phase, bool trigger) {
    Collider* a = now.a;
    Collider* b = now.b;
    if (a == nullptr || b == nullptr) return;
    if (phase != Phase::Exit) {
        // An earlier callback of this step may have switched one of them off:
        // its Exit (if owed) comes with the next step.
        if (!a->participates() || !b->participates()) return;
    }
    if (phase == Phase::Enter) {
        Pair* current = findPair(a->order_, b->order_);
        if (current == nullptr || current->announced) return;
        current->announced = true;
    }
    const Callback callback = callbackFor(phase, trigger);
    // Each side reads the other volume from `now` at every call: a removal clears it.
    deliverSide(*a, callback, [&now] { return now.b; });
    if (Collider* selfB = now.b) deliverSide(*selfB, callback, [&now] { return now.a; });
}

template <typename Other>
void PhysicsWorld::deliverSide(Collider& self, Callback callback, const Other& other) {
    const bool selfRegistered = self.order_ != 0;
    // The volume's object, then its body's object when the body sits on an ancestor.
    SceneObject& own = self.object();
    if (!self.bodyCached(engine_.hierarchyVersion(), bodiesVersion_)) findBody(self);  // the body's object, up to date
    const ObjectRef bodyObject = self.cachedBodyObject_;
    const uint64_t removalsBefore = removals_;
    self.ownListeners_.refresh(own);
    hear(&own, self.objectRef(), self.ownListeners_, selfRegistered, callback, other);
    if (SceneObject* o = bodyObject.get()) {  // callbacks may have removed it
        if (removals_ == removalsBefore) {
            self.bodyListeners_.refresh(*o);
            hear(o, bodyObject, self.bodyListeners_, selfRegistered, callback, other);
        } else {
            // This volume may be gone, and what it kept with it.
            Listeners fresh;
            fresh.refresh(*o);
            hear(o, bodyObject, fresh, selfRegistered, callback, other);
        }
    }
}

template <typename Other>
__attribute__((always_inline)) inline void PhysicsWorld::hear(SceneObject* object, const ObjectRef& receiver,
                                                              const Listeners& listeners, bool selfRegistered,
                                                              Callback callback, const Other& other) {
    // During delivery components are only ever added (removal waits for the end of
    // the frame), so the ones present now keep their places; a component added by a
    // callback hears from the next event on. A callback may remove the object, so it
    // is looked up again after each one. `listeners` is read before the first call.
    const size_t count = listeners.count();
    size_t limit = count;
    auto call = [&](size_t k) __attribute__((always_inline)) {
        Collider* o = other();
        if (o == nullptr) return false;
        const uint64_t removalsBefore = removals_;
        (object->components()[k].get()->*callback.call)(*o);
        // Removing this object (or the body's, an ancestor) unregisters this volume
        // first: while the volume is registered and none went, the object is there.
        if (!selfRegistered || removals_ != removalsBefore) object = receiver.get();
        if (object == nullptr) return false;
        limit = std::min(count, object->components().size());
        return true;
    };
    for (uint64_t mask = listeners.mask(callback.bit); mask != 0; mask &= mask - 1) {
        const size_t k = static_cast<size_t>(std::countr_zero(mask));
        if (k >= limit || !call(k)) return;
    }
    for (size_t k = Listeners::kMasked; k < limit; ++k) {
        if (object->components()[k]->hears(callback.bit) && !call(k)) return;
    }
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
    for (Delivering* d = delivering_; d != nullptr; d = d->outer) {
        if (d->a == &removed) d->a = nullptr;
        if (d->b == &removed) d->b = nullptr;
    }
    if (deliveringStep_) {
        // This step's events still to come: Exits it decided on are delivered here
        // instead, the rest of them dropped.
        for (size_t i = eventCursor_ + 1; i < events_.size(); ++i) {
            Event& e = events_[i];
            if (e.a != &removed && e.b != &removed) continue;
            Collider* survivor = e.a == &removed ? e.b : e.a;
            if (e.phase == Phase::Exit && survivor != nullptr) exits.emplace_back(survivor->ownRef(), e.trigger);
            e.a = nullptr;
            e.b = nullptr;
        }
    }
    const ComponentRefBase self = removed.ownRef();
    for (const auto& [survivor, trigger] : exits) {
        if (Collider* collider = resolveCollider(survivor)) {
            deliverSide(*collider, callbackFor(Phase::Exit, trigger), [&self] { return resolveCollider(self); });
        }
    }
}

}  // namespace eng
