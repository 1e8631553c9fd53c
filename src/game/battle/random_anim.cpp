/*
 * Builds the state names first, then plays one by a zero-based pick, so a pick of 0 plays
 * "Dancing_1"; an object without an animator plays nothing.
 */
#include "game/battle/random_anim.h"

#include "engine/animation/animator.h"
#include "engine/core/engine.h"

namespace game {

void RandomAnim::start() {
    nameAnimation_.clear();
    for (int i = 1; i <= kDances; ++i) nameAnimation_.push_back("Dancing_" + std::to_string(i));
    eng::Animator* animator = getComponent<eng::Animator>();
    const int pick = engine().random().rangeInt(0, kDances - 1);
    if (animator != nullptr) animator->play(nameAnimation_[static_cast<size_t>(pick)]);
}

}  // namespace game
