/*
 * Ties a collider to the physics world and keeps its world volume cached.
 */
#include "engine/physics/collider.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/physics/physics_world.h"

namespace eng {

Body* Collider::attachedBody() const { return engine().physics().bodyOf(*this); }

const Collider::WorldVolume& Collider::remakeVolume(uint64_t stamp) const {
    volume_.shape = worldShape();
    volume_.bounds = volume_.shape.bounds();
    // Changes with each rebuild, so a holder of an older version can tell. The stamp, center and
    // settings stored next record what this volume was made from.
    ++volumeVersion_;
    volumeStamp_ = stamp;
    volumeCenter_ = center;
    volumeSettings_ = shapeSettings();
    return volume_;
}

void Collider::onAttach() {
    const auto& list = object().components();
    for (size_t k = 0; k < list.size(); ++k) {
        // The collider's position in its object's component list, found before the world is told
        // of it.
        if (list[k].get() == this) ownIndex_ = static_cast<uint32_t>(k);
    }
    engine().physics().addCollider(*this);
}

void Collider::onDetach() { engine().physics().removeCollider(*this); }

// Only marks the world's live state as stale; nothing is recomputed here.
void Collider::onLiveChanged() { engine().physics().liveStale_ = true; }

}  // namespace eng
