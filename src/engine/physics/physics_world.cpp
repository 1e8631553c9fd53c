#include "engine/physics/physics_world.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <iterator>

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
    liveStale_ = true;
}

void PhysicsWorld::removeCollider(Collider& collider) {
    if (collider.order_ == 0) return;
    assert(collider.slot_ < colliders_.size() && colliders_[collider.slot_] == &collider);
    ++removals_;
    colliders_[collider.slot_] = nullptr;
    collidersDirty_ = true;
    liveStale_ = true;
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
    if (!collider.bodyCached(engine_.hierarchyVersion(), bodiesVersion_)) findBody(collider);
    return collider.cachedBody_;
}

void PhysicsWorld::findBody(const Collider& collider) const {
    Body* body = bodyOf(collider.object());
    collider.cachedBody_ = body;
    // A component never changes object, so this holds as long as the body does.
    collider.cachedBodyObject_ =
        body != nullptr && &body->object() != &collider.object() ? body->objectRef() : ObjectRef();
    collider.cachedBodyTree_ = engine_.hierarchyVersion();
    collider.cachedBodyBodies_ = bodiesVersion_;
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
    // Callbacks may switch volumes off, spawn or remove things: a removal clears
    // the removed volume from the events still to come and from this one.
    deliveringStep_ = true;
    for (eventCursor_ = 0; eventCursor_ < events_.size(); ++eventCursor_) {
        const Event& event = events_[eventCursor_];
        const Phase phase = event.phase;
        const bool trigger = event.trigger;
        Delivering now{event.a, event.b, delivering_};
        delivering_ = &now;
        deliver(now, phase, trigger);
        delivering_ = now.outer;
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

namespace {

bool pairLess(uint64_t a1, uint64_t b1, uint64_t a2, uint64_t b2) { return a1 != a2 ? a1 < a2 : b1 < b2; }

}  // namespace

void PhysicsWorld::gatherLive() {
    // A settled volume sits where it sat in the last step's group of all, with what
    // it had there, unless the list of those taking part was made again or moved.
    bool relaid = liveStale_;
    for (LiveGroup* group : {&allLive_, &unsettledLive_}) {
        group->count = 0;
        if (group->colliders.size() < colliders_.size()) {
            group->colliders.resize(colliders_.size());
            group->bodies.resize(colliders_.size());
            group->place.resize(colliders_.size());
            relaid = true;
        }
        if (group->bounds.reserve(colliders_.size())) relaid = true;
    }
    ++steps_;
    // Which volumes belong to which body decides what is tested at all: when that
    // changed, nothing is known from the last step.
    const uint64_t tree = engine_.hierarchyVersion();
    const bool sameBodies = lastStepBodies_ == bodiesVersion_ && lastStepTree_ == tree;
    lastStepBodies_ = bodiesVersion_;
    lastStepTree_ = tree;
    if (liveStale_) {
        participating_.clear();
        for (Collider* c : colliders_) {
            if (c->participates()) participating_.push_back(c);
        }
        liveStale_ = false;
    }
    for (Collider* c : participating_) {
        const Collider::WorldVolume& volume = c->worldVolume();
        const bool settled = sameBodies && c->lastStep_ + 1 == steps_ && c->lastVolumeVersion_ == c->volumeVersion_;
        c->lastStep_ = steps_;
        c->lastVolumeVersion_ = c->volumeVersion_;
        c->settled_ = settled;
        if (!c->bodyCached(tree, bodiesVersion_)) findBody(*c);
        const Body* body = c->cachedBody_;
        const size_t k = allLive_.count++;
        if (!settled || relaid) {
            allLive_.colliders[k] = c;
            allLive_.bounds.set(k, volume.bounds);
            allLive_.bodies[k] = body;
        }
        if (!settled) {
            const size_t u = unsettledLive_.count++;
            unsettledLive_.colliders[u] = c;
            unsettledLive_.bounds.set(u, volume.bounds);
            unsettledLive_.bodies[u] = body;
            unsettledLive_.place[u] = k;
        }
    }
    allLive_.bounds.end(allLive_.count);
    unsettledLive_.bounds.end(unsettledLive_.count);
}

void PhysicsWorld::testPair(Collider* x, Collider* y) {
    if (!overlaps(x->volume_.shape, y->volume_.shape)) return;
    fresh_.push_back(Pair{x->order_, y->order_, x, y, x->isTrigger || y->isTrigger, false});
}

void PhysicsWorld::findPairs() {
    // Two volumes that have not changed since the last step overlap now exactly
    // when they did then: those pairs come over from the last step's list (still
    // sorted), with the trigger flag as it is now.
    carried_.clear();
    for (const Pair& p : pairs_) {
        const Collider& a = *p.colliderA;
        const Collider& b = *p.colliderB;
        if (a.lastStep_ != steps_ || b.lastStep_ != steps_ || !a.settled_ || !b.settled_) continue;
        carried_.push_back(Pair{p.a, p.b, p.colliderA, p.colliderB, a.isTrigger || b.isTrigger, false});
    }
    // Every pair with a changed volume in it is tested anew, each once: each volume
    // against the later ones, all of them when it changed itself, else only the
    // changed ones. Walking both in registration order finds the pairs already
    // sorted. A pair reports only between different bodies (so never between two
    // volumes without one).
    fresh_.clear();
    const LiveGroup& all = allLive_;
    const LiveGroup& u = unsettledLive_;
    size_t nextUnsettled = 0;  // the first unsettled volume after volume i
    for (size_t i = 0; i < all.count && nextUnsettled < u.count; ++i) {
        const bool changed = u.place[nextUnsettled] == i;
        if (changed) ++nextUnsettled;
        const LiveGroup& g = changed ? all : u;
        const size_t from = changed ? i + 1 : nextUnsettled;
        if (from >= g.count) continue;
        const BoundsRows::Probe bounds = all.bounds.probe(i);
        Collider* collider = all.colliders[i];
        const Body* body = all.bodies[i];
        // The group's volumes from index `from` on, a block of them at a time, in index order.
        constexpr size_t n = BoundsRows::kLanes;
        unsigned wanted = ~0u << (from % n);  // in the first block, only those from `from` on
        for (size_t block = from / n; block * n < g.count; ++block) {
            for (unsigned lanes = g.bounds.touching(bounds, block) & wanted; lanes != 0; lanes &= lanes - 1) {
                const size_t k = block * n + static_cast<size_t>(std::countr_zero(lanes));
                if (g.bodies[k] != body) testPair(collider, g.colliders[k]);
            }
            wanted = ~0u;
        }
    }
    auto less = [](const Pair& p, const Pair& q) { return pairLess(p.a, p.b, q.a, q.b); };
    assert(std::is_sorted(fresh_.begin(), fresh_.end(), less));
    found_.resize(carried_.size() + fresh_.size());
    std::merge(carried_.begin(), carried_.end(), fresh_.begin(), fresh_.end(), found_.begin(), less);
}

void PhysicsWorld::pushEvent(const Pair& pair, Phase phase) {
    events_.push_back(Event{pair.colliderA, pair.colliderB, pair.trigger, phase});
}

void PhysicsWorld::diffPairs() {
    // Merge the old and new sorted pair lists into one event list in key order.
    events_.clear();
    auto less = [](const Pair& p, const Pair& q) { return pairLess(p.a, p.b, q.a, q.b); };
    size_t i = 0;
    size_t j = 0;
    while (i < pairs_.size() || j < found_.size()) {
        const bool takeOld = j == found_.size() || (i < pairs_.size() && less(pairs_[i], found_[j]));
        const bool takeNew = !takeOld && (i == pairs_.size() || less(found_[j], pairs_[i]));
        if (takeOld) {
            if (pairs_[i].announced) pushEvent(pairs_[i], Phase::Exit);
            ++i;
        } else if (takeNew) {
            pushEvent(found_[j], Phase::Enter);
            ++j;
        } else if (pairs_[i].trigger != found_[j].trigger) {
            // A volume turned trigger (or back): the old kind of overlap ends, the new one begins.
            if (pairs_[i].announced) pushEvent(pairs_[i], Phase::Exit);
            pushEvent(found_[j], Phase::Enter);
            ++i;
            ++j;
        } else {
            found_[j].announced = pairs_[i].announced;
            // An Enter that could not be delivered is offered again.
            pushEvent(found_[j], found_[j].announced ? Phase::Stay : Phase::Enter);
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
