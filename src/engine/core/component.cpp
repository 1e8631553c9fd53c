#include "engine/core/component.h"

#include <cassert>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"

namespace eng {

SceneObject& Component::object() const {
    SceneObject* owner = engine_->resolve(owner_);
    assert(owner != nullptr && "component used after its object was freed");
    return *owner;
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (engine_ != nullptr) engine_->componentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    if (!enabled_ || engine_ == nullptr) return false;
    const SceneObject* owner = engine_->resolve(owner_);
    return owner != nullptr && owner->activeInHierarchy();
}

void Component::runAfter(double seconds, std::function<void()> action, TimeKind kind) {
    const bool real = kind == TimeKind::Real;
    engine_->scheduler().add(refBase(), engine_->time().now(real) + seconds, real, std::move(action));
}

void Component::stopSequences() { engine_->scheduler().cancelOwner(id_); }

}  // namespace eng
