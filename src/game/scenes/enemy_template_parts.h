#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/player_controller.h"
#include "game/levels/enemy_tuning.h"

namespace game::enemy_parts {

// A world bar: a dark back with the fill (a WorldSprite) on its first child.
eng::ObjectRef healthBar(eng::Engine& engine, const char* name, eng::ObjectRef parent, glm::vec3 at, glm::vec2 size,
                         glm::vec4 fillColor);
// A world label, shown or hidden.
eng::ComponentRef<eng::TextMesh> label(eng::Engine& engine, const char* name, eng::ObjectRef parent, glm::vec3 at,
                                       glm::vec4 color, float height, bool shown);
// The three hidden hit effects (HitDamage, HitChuong, HitMagic) of a unit, also
// its listEffect (hidden when it dies).
void hitEffects(eng::Engine& engine, PlayerController& pc, eng::ObjectRef unit, glm::vec3 at, float size);
// Copies the per-level tables onto a unit.
void applyTables(PlayerController& pc, const EnemyUnitTables& tables);

}  // namespace game::enemy_parts
