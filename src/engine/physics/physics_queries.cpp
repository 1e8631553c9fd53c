/*
 * Answers ray and sphere queries by scanning the collider list in registration order, passing over
 * volumes that do not participate and, unless asked for, triggers. Both ray casts first give the
 * ray a unit direction, so hit distances are in world units whatever length the caller passed.
 * Shapes come from each collider's cached world volume, which is remade when stale, so a query
 * sees current transforms rather than those of the last step.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace eng {

namespace {

// The ray with a unit direction; empty for a zero direction or a bad distance.
std::optional<Ray> normalized(const Ray& ray, float maxDistance) {
    const float len2 = glm::dot(ray.direction, ray.direction);
    // The negated comparison also turns away a NaN length, while an infinite maxDistance passes.
    // Direction (3, 0, 4) has len2 25 and becomes (0.6, 0, 0.8).
    if (!(len2 > 1e-20f) || !std::isfinite(len2) || std::isnan(maxDistance) || maxDistance < 0.0f) return std::nullopt;
    return Ray{ray.origin, ray.direction / std::sqrt(len2)};
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::raycast(const Ray& ray, float maxDistance, bool hitTriggers) const {
    const std::optional<Ray> r = normalized(ray, maxDistance);
    if (!r) return std::nullopt;
    std::optional<RaycastHit> best;
    for (const Collider* c : colliders_) {
        // A removed volume leaves a null slot until the next step compacts the list.
        if (c == nullptr || !c->participates() || (c->isTrigger && !hitTriggers)) continue;
        // The best hit so far shortens the ray for the volumes after it.
        const float limit = best ? best->distance : maxDistance;
        const std::optional<float> d = raycastShape(c->worldVolume().shape, *r, limit);
        if (!d || (best && *d >= best->distance)) continue;  // ties keep the earlier volume
        best = RaycastHit{c->objectRef(), r->origin + r->direction * *d, *d};
    }
    return best;
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const Ray& ray, float maxDistance, bool hitTriggers) const {
    std::vector<RaycastHit> hits;
    const std::optional<Ray> r = normalized(ray, maxDistance);
    if (!r) return hits;
    for (const Collider* c : colliders_) {
        if (c == nullptr || !c->participates() || (c->isTrigger && !hitTriggers)) continue;
        if (const std::optional<float> d = raycastShape(c->worldVolume().shape, *r, maxDistance)) {
            hits.push_back(RaycastHit{c->objectRef(), r->origin + r->direction * *d, *d});
        }
    }
    // Stable, so hits at equal distance stay in registration order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
    return hits;
}

std::vector<ObjectRef> PhysicsWorld::overlapSphere(const glm::vec3& center, float radius, bool hitTriggers) const {
    std::vector<ObjectRef> out;
    const ColliderShape probe = ColliderShape::sphere(center, radius);
    const Bounds probeBounds = probe.bounds();
    for (const Collider* c : colliders_) {
        if (c == nullptr || !c->participates() || (c->isTrigger && !hitTriggers)) continue;
        const ColliderShape& shape = c->worldVolume().shape;
        // The cheaper bounds test spares distant volumes the exact one.
        if (!probeBounds.intersects(shape.bounds()) || !overlaps(probe, shape)) continue;
        const ObjectRef ref = c->objectRef();
        if (std::find(out.begin(), out.end(), ref) == out.end()) out.push_back(ref);
    }
    return out;
}

}  // namespace eng
