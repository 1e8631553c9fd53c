#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object_ref.h"
#include "engine/physics/bounds_rows.h"
#include "engine/physics/ray.h"
#include "engine/physics/shapes.h"

namespace eng {

class Body;
class Collider;
class Engine;
class Listeners;
class Motion;
class SceneObject;

// Collision-only physics: overlap events between volumes, ray casts and overlap
// queries. The only motion is Motion's free flight (velocity and gravity), moved at
// the start of each step, before the overlaps; nothing pushes anything apart.
//
// Each step tests every pair of live volumes in which at least one volume changed
// since the last step (a plain pair loop; scenes hold a few hundred volumes at
// most); two volumes that did not change keep the answer they had then. A pair
// reports only when at least one of the two volumes belongs to a body and they do
// not belong to the same body. A pair with a trigger in it raises trigger events,
// two solid volumes raise contact events.
//
// Event order within a step: pairs in order of (first volume's registration
// order, second's), whatever the phase (Enter, Stay or Exit); for each pair the
// first volume's side, then the second's. A side is every component of the
// volume's object, then, if its body sits on an ancestor, every component of the
// body's object, each handed the other volume.
//
// A volume that is switched off or whose object is deactivated ends its pairs with
// an Exit on both sides at the next step; a removed volume ends them at once, and
// only the survivor hears the Exit.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine);
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    // Gravity of Motion components that use it, world units per second squared.
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};

    void step(double dt);

    // Nearest live volume hit within maxDistance (a ray starting inside a volume
    // hits it at distance 0); ties go to the earlier registered volume.
    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                      bool hitTriggers = true) const;
    // Every volume hit, nearest first.
    std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                       bool hitTriggers = true) const;
    // Objects with a live volume touching the sphere, each once, in registration order.
    std::vector<ObjectRef> overlapSphere(const glm::vec3& center, float radius, bool hitTriggers = true) const;

    // The first Body on the object or its nearest ancestor with one.
    Body* bodyOf(const SceneObject& object) const;
    // The same for a volume's object, cached on the volume.
    Body* bodyOf(const Collider& collider) const;
    // Live volumes in registration order (for debug drawing).
    void forEachLiveCollider(const std::function<void(const Collider&)>& fn) const;
    // Pairs overlapping as of the last step.
    size_t overlappingPairCount() const { return pairs_.size(); }

private:
    friend class Collider;
    friend class Body;
    friend class Motion;

    enum class Phase : uint8_t { Enter, Stay, Exit };

    // Live volumes of this step in registration order: all of them, and apart those
    // that did not take part in the last step with the same volume (unsettled), each
    // with its place in the list of all. Shapes are read from each collider's kept
    // world volume, which nothing changes before the pairs are found.
    struct LiveGroup {
        size_t count = 0;
        std::vector<Collider*> colliders;
        BoundsRows bounds;
        std::vector<const Body*> bodies;
        std::vector<size_t> place;  // unsettled group: index in the group of all
    };
    struct Pair {
        uint64_t a;  // registration orders, a < b
        uint64_t b;
        // Both registered: a removal drops the pairs of its volume at once.
        Collider* colliderA;
        Collider* colliderB;
        bool trigger;
        bool announced;  // its Enter was delivered, so it owes an Exit
    };
    // A step's event names its volumes by pointer: a removal during delivery clears
    // every pointer to the removed volume, in the events still to come and in the
    // deliveries under way.
    struct Event {
        Collider* a;
        Collider* b;
        bool trigger;
        Phase phase;
    };
    // The volumes of an event being delivered, innermost first (a callback may run a
    // step of its own).
    struct Delivering {
        Collider* a;
        Collider* b;
        Delivering* outer;
    };
    struct BodyEntry {
        ObjectId owner;
        uint64_t componentId;
        Body* body;
    };

    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void addBody(Body& body);
    void removeBody(Body& body);
    void addMotion(Motion& motion);
    void removeMotion(Motion& motion);
    void moveMotions(float dt);

    // Finds the volume's body and keeps it, and its object, on the volume.
    void findBody(const Collider& collider) const;
    void compactColliders();
    void gatherLive();
    void findPairs();
    void testPair(Collider* x, Collider* y);
    void diffPairs();
    void pushEvent(const Pair& pair, Phase phase);
    Pair* findPair(uint64_t a, uint64_t b);

    // Delivery (physics_events.cpp).
    void deliver(Delivering& now, Phase phase, bool trigger);
    void endPairsOfRemoved(Collider& removed);
    // The callback of a phase, and its bit among Component::PhysicsCallbacks.
    struct Callback {
        void (Component::*call)(Collider&);
        uint8_t bit;
    };
    static Callback callbackFor(Phase phase, bool trigger);
    // Every receiver of one volume's side hears the callback, handed the other
    // volume as `other()` gives it at each call (null: it went, the side ends).
    template <typename Other>
    void deliverSide(Collider& self, Callback callback, const Other& other);
    template <typename Other>
    void hear(SceneObject* object, const ObjectRef& receiver, const Listeners& listeners, bool selfRegistered,
              Callback callback, const Other& other);

    Engine& engine_;
    std::vector<Collider*> colliders_;  // registration order; null while a removal awaits compaction
    bool collidersDirty_ = false;
    // Those that take part (Collider::participates), in registration order. Made again
    // at the next step after a volume comes or goes or one's participation may have
    // changed (Component::onLiveChanged).
    std::vector<Collider*> participating_;
    bool liveStale_ = true;
    uint64_t nextOrder_ = 1;
    std::vector<BodyEntry> bodies_;  // sorted by (owner, componentId)
    uint64_t bodiesVersion_ = 1;     // bumped whenever a body comes or goes
    uint64_t steps_ = 0;
    uint64_t lastStepBodies_ = 0;  // the bodies' and the tree's versions at the last step
    uint64_t lastStepTree_ = 0;
    std::vector<Motion*> motions_;  // attach order

    // Reused every step so a steady scene allocates nothing.
    LiveGroup allLive_;
    LiveGroup unsettledLive_;
    std::vector<Pair> pairs_;  // overlapping as of the last step, sorted by (a, b)
    std::vector<Pair> found_;
    std::vector<Pair> carried_;  // this step's pairs of two settled volumes, sorted
    std::vector<Pair> fresh_;    // this step's pairs tested anew
    std::vector<Event> events_;
    bool deliveringStep_ = false;
    size_t eventCursor_ = 0;  // the step's event being delivered
    Delivering* delivering_ = nullptr;
    uint64_t removals_ = 0;  // volumes removed so far
};

}  // namespace eng
