/*
 * Forwards enable switches and timed actions to the engine, which is set at attachment.
 */
#include "engine/core/component.h"

#include <cassert>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"

namespace eng {

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before attachment only the flag changes; wake reads it later.
    if (engine_ != nullptr) {
        onLiveChanged();
        engine_->componentEnabledChanged(*this);
    }
}

void Component::runAfter(double seconds, std::function<void()> action, TimeKind kind) {
    const bool real = kind == TimeKind::Real;
    // The due time is absolute: now 10 plus 2 seconds gives 12.
    engine_->scheduler().add(refBase(), engine_->time().now(real) + seconds, real, std::move(action));
}

void Component::stopSequences() { engine_->scheduler().cancelOwner(id_); }

}  // namespace eng
