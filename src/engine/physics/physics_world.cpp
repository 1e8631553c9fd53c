#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cassert>

#include "engine/core/engine.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/motion.h"

namespace eng {

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::addCollider(Collider& collider) {
    assert(collider.order_ == 0 && "collider registered twice");
    collider.order_ = nextOrder_++;
    collider.slot_ = colliders_.size();
    colliders_.push_back(&collider);
}

void PhysicsWorld::removeCollider(Collider& collider) {
    if (collider.order_ == 0) return;
    assert(collider.slot_ < colliders_.size() && colliders_[collider.slot_] == &collider);
    colliders_[collider.slot_] = nullptr;
    collidersDirty_ = true;
    endPairsOfRemoved(collider);
    collider.order_ = 0;
}

void PhysicsWorld::addBody(Body& body) {
    const BodyEntry entry{body.objectRef().id(), body.id(), &body};
    auto it = std::lower_bound(bodies_.begin(), bodies_.end(), entry, [](const BodyEntry& x, const BodyEntry& y) {
        return x.owner != y.owner ? x.owner < y.owner : x.componentId < y.componentId;
    });
    bodies_.insert(it, entry);
    ++bodiesVersion_;
}

void PhysicsWorld::removeBody(Body& body) {
    std::erase_if(bodies_, [&](const BodyEntry& e) { return e.body == &body; });
    ++bodiesVersion_;
}

Body* PhysicsWorld::bodyOf(const Collider& collider) const {
    const uint64_t tree = engine_.hierarchyVersion();
    if (collider.cachedBodyTree_ != tree || collider.cachedBodyBodies_ != bodiesVersion_) {
        collider.cachedBody_ = bodyOf(collider.object());
        collider.cachedBodyTree_ = tree;
        collider.cachedBodyBodies_ = bodiesVersion_;
    }
    return collider.cachedBody_;
}

Body* PhysicsWorld::bodyOf(const SceneObject& object) const {
    for (const SceneObject* o = &object; o != nullptr; o = o->parent().get()) {
        const ObjectId id = o->id();
        auto it = std::lower_bound(bodies_.begin(), bodies_.end(), id,
                                   [](const BodyEntry& e, const ObjectId& key) { return e.owner < key; });
        if (it != bodies_.end() && it->owner == id) return it->body;
    }
    return nullptr;
}

void PhysicsWorld::forEachLiveCollider(const std::function<void(const Collider&)>& fn) const {
    for (const Collider* c : colliders_) {
        if (c != nullptr && c->participates()) fn(*c);
    }
}

void PhysicsWorld::addMotion(Motion& motion) { motions_.push_back(&motion); }

void PhysicsWorld::removeMotion(Motion& motion) { std::erase(motions_, &motion); }

// Semi-implicit Euler: gravity first, then the move with the new velocity. Nothing
// attaches or detaches during the loop (moving runs no game code).
void PhysicsWorld::moveMotions(float dt) {
    for (Motion* m : motions_) {
        if (!m->isActiveAndEnabled()) continue;
        if (m->useGravity) m->velocity += gravity * dt;
        m->object().translate(m->velocity * dt);
    }
}

void PhysicsWorld::step(double dt) {
    moveMotions(static_cast<float>(dt));
    compactColliders();
    gatherLive();
    findPairs();
    diffPairs();
    // Callbacks may switch volumes off, spawn or remove things: each event
    // re-resolves its volumes from refs before anything is called.
    deliveringStep_ = true;
    for (eventCursor_ = 0; eventCursor_ < events_.size(); ++eventCursor_) {
        const Event event = events_[eventCursor_];
        deliver(event);
    }
    deliveringStep_ = false;
    events_.clear();
}

void PhysicsWorld::compactColliders() {
    if (!collidersDirty_) return;
    size_t out = 0;
    for (Collider* c : colliders_) {
        if (c == nullptr) continue;
        c->slot_ = out;
        colliders_[out++] = c;
    }
    colliders_.resize(out);
    collidersDirty_ = false;
}

void PhysicsWorld::gatherLive() {
    live_.clear();
    ++steps_;
    // Which volumes belong to which body decides what is tested at all: when that
    // changed, nothing is known from the last step.
    const bool sameBodies = lastStepBodies_ == bodiesVersion_ && lastStepTree_ == engine_.hierarchyVersion();
    lastStepBodies_ = bodiesVersion_;
    lastStepTree_ = engine_.hierarchyVersion();
    for (Collider* c : colliders_) {
        if (c == nullptr || !c->participates()) continue;
        const Collider::WorldVolume& volume = c->worldVolume();
        const bool settled = sameBodies && c->lastStep_ + 1 == steps_ && c->lastVolumeVersion_ == c->volumeVersion_;
        c->lastStep_ = steps_;
        c->lastVolumeVersion_ = c->volumeVersion_;
        live_.push_back(Live{volume.shape, volume.bounds, c, bodyOf(*c), c->order_, c->isTrigger, settled});
    }
}

void PhysicsWorld::findPairs() {
    // live_ follows registration order, so pairs come out sorted by (a, b).
    found_.clear();
    const size_t n = live_.size();
    for (size_t i = 0; i < n; ++i) {
        const Live& x = live_[i];
        for (size_t j = i + 1; j < n; ++j) {
            const Live& y = live_[j];
            if (x.body == y.body) continue;  // same body, or neither has one
            if (!x.bounds.intersects(y.bounds)) continue;
            // Two volumes that have not changed since the last step overlap now
            // exactly when they did then.
            const bool overlapping =
                x.settled && y.settled ? findPair(x.order, y.order) != nullptr : overlaps(x.shape, y.shape);
            if (!overlapping) continue;
            found_.push_back(
                Pair{x.order, y.order, x.collider->refBase(), y.collider->refBase(), x.trigger || y.trigger, false});
        }
    }
}

void PhysicsWorld::diffPairs() {
    // Merge the old and new sorted pair lists into one event list in key order.
    events_.clear();
    auto less = [](const Pair& p, const Pair& q) { return p.a != q.a ? p.a < q.a : p.b < q.b; };
    size_t i = 0;
    size_t j = 0;
    while (i < pairs_.size() || j < found_.size()) {
        const bool takeOld = j == found_.size() || (i < pairs_.size() && less(pairs_[i], found_[j]));
        const bool takeNew = !takeOld && (i == pairs_.size() || less(found_[j], pairs_[i]));
        if (takeOld) {
            if (pairs_[i].announced) events_.push_back(Event{pairs_[i], Phase::Exit});
            ++i;
        } else if (takeNew) {
            events_.push_back(Event{found_[j], Phase::Enter});
            ++j;
        } else if (pairs_[i].trigger != found_[j].trigger) {
            // A volume turned trigger (or back): the old kind of overlap ends, the new one begins.
            if (pairs_[i].announced) events_.push_back(Event{pairs_[i], Phase::Exit});
            events_.push_back(Event{found_[j], Phase::Enter});
            ++i;
            ++j;
        } else {
            found_[j].announced = pairs_[i].announced;
            // An Enter that could not be delivered is offered again.
            events_.push_back(Event{found_[j], found_[j].announced ? Phase::Stay : Phase::Enter});
            ++i;
            ++j;
        }
    }
    pairs_.swap(found_);
}

PhysicsWorld::Pair* PhysicsWorld::findPair(uint64_t a, uint64_t b) {
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), std::pair(a, b), [](const Pair& p, const auto& key) {
        return p.a != key.first ? p.a < key.first : p.b < key.second;
    });
    return it != pairs_.end() && it->a == a && it->b == b ? &*it : nullptr;
}

}  // namespace eng
