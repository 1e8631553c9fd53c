#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/physics/listeners.h"
#include "engine/physics/shapes.h"

namespace eng {

class Body;

// Base of the collision volumes. A volume takes part in overlap tests and ray
// casts while it is enabled and its object is active (templates never are). Its
// events go to its own object and, when its body sits on an ancestor, to the
// body's object too.
class Collider : public Component {
public:
    bool isTrigger = false;
    glm::vec3 center{0.0f};  // local offset of the volume from the object

    // The volume in world space, read from the object's transform now.
    virtual ColliderShape worldShape() const = 0;
    Bounds worldBounds() const { return worldVolume().bounds; }
    // The same with its bounds, kept from the last call while neither the object's
    // world transform nor the volume's settings changed.
    struct WorldVolume {
        ColliderShape shape;
        Bounds bounds;
    };
    const WorldVolume& worldVolume() const {
        const uint64_t stamp = object().worldStamp();
        if (volumeStamp_ != 0 && stamp == volumeStamp_ && center == volumeCenter_ && shapeSettings() == volumeSettings_)
            return volume_;
        return remakeVolume(stamp);
    }
    // The first Body on this object or the nearest ancestor that has one.
    Body* attachedBody() const;
    bool participates() const { return isActiveAndEnabled(); }
    // Position in the physics world's registration (creation) order; 0 when unregistered.
    uint64_t registrationOrder() const { return order_; }

protected:
    Collider() = default;
    // Copies the settings only: the copy registers on its own when attached.
    Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger), center(other.center) {}

    // The size settings the world shape is made from (besides center).
    virtual glm::vec3 shapeSettings() const = 0;

    void onAttach() override;
    void onDetach() override;
    void onLiveChanged() override;

private:
    friend class PhysicsWorld;

    uint64_t order_ = 0;
    size_t slot_ = 0;  // index in the world's collider list
    // The step this volume last took part in, and its volume's version then.
    uint64_t lastStep_ = 0;
    uint64_t lastVolumeVersion_ = 0;
    bool settled_ = false;  // at step lastStep_: it took part in the step before too, with the same volume
    // This volume's ref, its lookup hint at where the volume sat in its object's list
    // when it was attached (still right unless a component before it was removed).
    ComponentRefBase ownRef() const { return ComponentRefBase(objectRef(), id(), ownIndex_); }
    uint32_t ownIndex_ = 0;
    // The body found up the tree, valid while neither the tree nor the bodies changed.
    mutable Body* cachedBody_ = nullptr;
    mutable ObjectRef cachedBodyObject_;  // the body's object when the body sits on an ancestor, else empty
    mutable uint64_t cachedBodyTree_ = 0;
    mutable uint64_t cachedBodyBodies_ = 0;
    bool bodyCached(uint64_t tree, uint64_t bodies) const {
        return cachedBodyTree_ == tree && cachedBodyBodies_ == bodies;
    }
    // Who hears on this volume's object and on its body's object (when that is another).
    Listeners ownListeners_;
    Listeners bodyListeners_;
    const WorldVolume& remakeVolume(uint64_t stamp) const;
    // The last world volume and what it was made from.
    mutable WorldVolume volume_;
    mutable uint64_t volumeVersion_ = 0;  // bumped whenever volume_ is made anew
    mutable uint64_t volumeStamp_ = 0;
    mutable glm::vec3 volumeCenter_{0.0f};
    mutable glm::vec3 volumeSettings_{0.0f};
};

}  // namespace eng
