#pragma once

#include <glm/glm.hpp>

#include "engine/core/object_ref.h"

namespace eng {
class Engine;
class SceneObject;
}  // namespace eng

namespace game {

class PlayerController;

// The share of a unit's current health one robot bullet or one bomb takes, in percent.
inline constexpr float kSkillDamagePercent = 20.0f;

// The unit a skill projectile may strike: an object tagged "Enemy" carrying a living
// PlayerController (coin boxes included). Null otherwise.
PlayerController* strikableEnemy(eng::SceneObject& other);

// One skill hit: the unit loses kSkillDamagePercent of its current health (so a skill
// alone never brings it to 0) and, when it is an enemy unit (not a coin box), pays
// its coin gift by its own level: the "<gift>$" label on the unit, the wallet and the
// level's earnings.
void skillStrike(eng::Engine& engine, PlayerController& unit);

// A copy of the skills' explosion ("Skills/EffectExplosion") at a point, unturned.
// Empty (one log line per run) when the resource is missing.
eng::ObjectRef spawnSkillExplosion(eng::Engine& engine, const glm::vec3& at);

// The button of a skill slot: a UiButton on the object itself or below it.
void setSkillButtonInteractable(const eng::ObjectRef& slotOrButton, bool interactable);

}  // namespace game
