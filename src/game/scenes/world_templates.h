#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "game/core/game_types.h"
#include "game/scenes/tuning.h"

namespace game {

// The cell template: a trigger volume tagged "Grid" with a body, its ground child
// and line decorations, and an ItemGridControl. Local sizes assume the board's
// parent scale (5.5, 1, 3.3).
eng::ObjectRef buildCellTemplate(eng::Engine& engine);

// The ten hero templates of one kind ("PlayerNear_0" .. "PlayerNear_9", "PlayerFar_L",
// "PlayerPhep_L"), with their tables, health bars, weapon, effects and labels.
inline constexpr int kHeroTemplateLevels = 10;
std::vector<eng::ObjectRef> buildHeroTemplates(eng::Engine& engine, TYPE_PLAYER kind, const HeroKindTuning& tuning);
// The start of a kind's template names ("PlayerNear_"); the level follows.
const char* heroTemplateName(TYPE_PLAYER kind);

// Rest positions of a melee hero's attack volumes; the "Attack" clip swings them
// forward from here (assets/animation/heroes.json).
inline constexpr glm::vec3 kWeaponRest{0.15f, 0.05f, 0.1f};
inline constexpr glm::vec3 kRightHandRest{-0.15f, 0.05f, 0.05f};
// Reach of the magic bolt's volume around the point 1.7 above its target.
inline constexpr float kBoltReach = 1.4f;

// The projectile an archer ("Chuong", the palm blast) or a mage ("MagicBolt") shoots.
eng::ObjectRef buildProjectileTemplate(eng::Engine& engine, TYPE_PLAYER kind);

// Mesh name of a kind's model ("hero_near", "hero_far", "hero_phep").
const char* heroMesh(TYPE_PLAYER kind);

}  // namespace game
