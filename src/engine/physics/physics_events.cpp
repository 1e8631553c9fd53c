#include <utility>

#include "engine/core/engine.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace eng {

namespace {

// Only ever built from a collider's own ref, so the cast is exact.
Collider* resolveCollider(const ComponentRefBase& ref) { return static_cast<Collider*>(ref.getBase()); }

}  // namespace

void PhysicsWorld::deliver(const Event& event) {
    const Pair& pair = event.pair;
    const Collider* a = resolveCollider(pair.refA);
    const Collider* b = resolveCollider(pair.refB);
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
    deliverSide(pair.refA, pair.refB, event.phase, pair.trigger);
    deliverSide(pair.refB, pair.refA, event.phase, pair.trigger);
}

void PhysicsWorld::deliverSide(ComponentRefBase self, ComponentRefBase other, Phase phase, bool trigger) {
    const Collider* collider = resolveCollider(self);
    if (collider == nullptr) return;
    const ObjectRef own = self.object();
    ObjectRef bodyObject;
    if (const Body* body = bodyOf(*collider)) {
        if (!(body->objectRef() == own)) bodyObject = body->objectRef();
    }
    deliverToObject(own, other, phase, trigger);
    if (bodyObject) deliverToObject(bodyObject, other, phase, trigger);
}

void PhysicsWorld::deliverToObject(ObjectRef receiver, ComponentRefBase other, Phase phase, bool trigger) {
    SceneObject* object = receiver.get();
    if (object == nullptr) return;
    // During delivery components are only ever added (removal waits for the end of
    // the frame), so the ones present now keep their places; a component added by a
    // callback hears from the next event on.
    const size_t count = object->components().size();
    for (size_t k = 0; k < count; ++k) {
        object = receiver.get();
        if (object == nullptr || k >= object->components().size()) break;
        Component* component = object->components()[k].get();
        if (!component->hearsPhysics()) continue;
        Collider* otherCollider = resolveCollider(other);
        if (otherCollider == nullptr) break;
        Collider& o = *otherCollider;
        switch (phase) {
            case Phase::Enter:
                trigger ? component->onTriggerEnter(o) : component->onContactEnter(o);
                break;
            case Phase::Stay:
                trigger ? component->onTriggerStay(o) : component->onContactStay(o);
                break;
            case Phase::Exit:
                trigger ? component->onTriggerExit(o) : component->onContactExit(o);
                break;
        }
    }
}

void PhysicsWorld::endPairsOfRemoved(Collider& removed) {
    // The removed volume still exists while it detaches: survivors get their Exit
    // now, handed the removed volume. Its own side is being torn down and hears nothing.
    const uint64_t order = removed.order_;
    std::vector<std::pair<ComponentRefBase, bool>> exits;  // survivor, trigger
    for (const Pair& p : pairs_) {
        if ((p.a == order || p.b == order) && p.announced)
            exits.emplace_back(p.a == order ? p.refB : p.refA, p.trigger);
    }
    std::erase_if(pairs_, [&](const Pair& p) { return p.a == order || p.b == order; });
    if (deliveringStep_) {
        // Exits this step decided on but has not delivered yet.
        for (size_t i = eventCursor_ + 1; i < events_.size(); ++i) {
            Event& e = events_[i];
            if (e.phase != Phase::Exit || (e.pair.a != order && e.pair.b != order)) continue;
            exits.emplace_back(e.pair.a == order ? e.pair.refB : e.pair.refA, e.pair.trigger);
            e.pair.refA.reset();  // delivered here instead
        }
    }
    const ComponentRefBase self = removed.refBase();
    for (const auto& [survivor, trigger] : exits) deliverSide(survivor, self, Phase::Exit, trigger);
}

}  // namespace eng
