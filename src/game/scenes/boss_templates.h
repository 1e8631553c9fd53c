#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace game {

// The boss templates by boss number ("Boss_0", "Boss_1", "Boss_2"): isBoss units
// with their tables (levels/enemy_tuning), a solid body, an animator whose swing
// opens the attack volumes listed in listColliderAttackBoss, both health bars,
// coin and level labels and hit effects.
std::vector<eng::ObjectRef> buildBossTemplates(eng::Engine& engine);

// Sprite of boss number b's icon on the level strip ("icon_boss_<b>").
std::string bossIconSprite(int bossNumber);

}  // namespace game
