/*
 * Keeps the animators sorted by id and steps them once per update. A step can run event handlers
 * that enable, attach or remove animators, so the list may change during the walk; cursor_,
 * updating_ and holes_ keep the walk on course.
 */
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
    const uint64_t newest = newest_;
    for (cursor_ = 0; cursor_ < listed_.size(); ++cursor_) {
        // Copied, because an insertion during the step may reallocate listed_.
        const Entry entry = listed_[cursor_];
        // Entries are sorted by id, so those after this one are newer still.
        if (entry.id > newest) break;
        Animator* animator = entry.animator;
        if (animator == nullptr || animator->removalPending() || !animator->isActiveAndEnabled()) continue;
        if (animator->object().removalPending()) continue;
        animator->step(dt);
    }
    updating_ = false;
    if (holes_) {
        std::erase_if(listed_, [](const Entry& e) { return e.animator == nullptr; });
        holes_ = false;
    }
}

size_t AnimationSystem::animatorCount() const { return attached_; }

void AnimationSystem::errorOnce(const std::string& key, std::string_view line) {
    if (!reported_.insert(key).second) return;
    engine_.log().error(line);
}

std::vector<AnimationSystem::Entry>::iterator AnimationSystem::find(uint64_t id) {
    return std::lower_bound(listed_.begin(), listed_.end(), id, [](const Entry& e, uint64_t i) { return e.id < i; });
}

void AnimationSystem::add(Animator& animator) {
    ++attached_;
    newest_ = animator.id();
}

void AnimationSystem::enabled(Animator& animator) {
    const auto it = find(animator.id());
    if (it != listed_.end() && it->id == animator.id()) return;
    const auto at = static_cast<size_t>(it - listed_.begin());
    listed_.insert(it, Entry{animator.id(), &animator});
    // With cursor_ at 2, an insertion at 1 moves the running animator to 3; cursor_ follows, and
    // the loop goes on with 4.
    if (updating_ && at <= cursor_) ++cursor_;  // keep stepping from the same animator
}

void AnimationSystem::remove(Animator& animator) {
    --attached_;
    const auto it = find(animator.id());
    if (it == listed_.end() || it->id != animator.id()) return;
    // Erasing now would shift later entries under the cursor and skip one, so the slot is blanked
    // and update() drops it after the walk.
    if (updating_) {
        it->animator = nullptr;
        holes_ = true;
    } else {
        listed_.erase(it);
    }
}

}  // namespace eng
