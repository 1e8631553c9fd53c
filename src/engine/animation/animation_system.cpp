#include "engine/animation/animation_system.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"

namespace eng {

AnimationSystem::AnimationSystem(Engine& engine) : engine_(engine), library_(engine.log()) {}

void AnimationSystem::update(double dt) {
    updating_ = true;
    // Animators attached by an event this frame start stepping next frame.
    const size_t count = animators_.size();
    for (size_t i = 0; i < count; ++i) {
        Animator* animator = animators_[i];
        if (animator == nullptr || animator->removalPending() || !animator->isActiveAndEnabled()) continue;
        if (animator->object().removalPending()) continue;
        animator->step(dt);
    }
    updating_ = false;
    std::erase(animators_, nullptr);
}

size_t AnimationSystem::animatorCount() const {
    return static_cast<size_t>(
        std::count_if(animators_.begin(), animators_.end(), [](const Animator* a) { return a != nullptr; }));
}

void AnimationSystem::errorOnce(const std::string& key, std::string_view line) {
    if (!reported_.insert(key).second) return;
    engine_.log().error(line);
}

void AnimationSystem::add(Animator& animator) { animators_.push_back(&animator); }

void AnimationSystem::remove(Animator& animator) {
    auto it = std::find(animators_.begin(), animators_.end(), &animator);
    if (it == animators_.end()) return;
    if (updating_) {
        *it = nullptr;
    } else {
        animators_.erase(it);
    }
}

}  // namespace eng
