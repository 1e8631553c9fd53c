#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/object_ref.h"
#include "game/core/game_types.h"

namespace game {

class GameManager;

// Heights at which the enemy side's units stand (their templates' pivots).
inline constexpr float kEnemyHeroHeight = 0.77f;
inline constexpr float kCoinBoxHeight = 1.24f;

// Places a copy of a unit template at a world position, turned 180 degrees about
// the vertical axis: named `name`, tagged "Enemy", with the kind, the level and
// cell -1,-1 on its PlayerController (isEnemy too when `markEnemy`), loaded with
// LoadPlayer, parented under ParentListPlayer keeping its world position and
// appended to listAllEnemy. Empty (one log line) when the template is missing or
// carries no PlayerController.
eng::ObjectRef placeEnemyUnit(GameManager& gm, const eng::ObjectRef& templ, glm::vec3 position, const std::string& name,
                              TYPE_PLAYER kind, int level, bool markEnemy);

// The world point over spawn marker `marker` at `height`, or nothing (one log line
// naming `unitName`) when the scene has no such marker.
std::optional<glm::vec3> markerPoint(const GameManager& gm, int marker, float height, std::string_view unitName);

// Creates the enemy heroes of one line-up row on markers 0, 1, ... ("f" archers,
// "n" melee, any other letter the mage template with the melee kind), named
// Enemy0, Enemy1, ... Unreadable groups and missing templates are skipped with a
// log line; the line-up stops, with one line, when the markers run out. Returns
// how many units were created.
int spawnLineUp(GameManager& gm, std::string_view row, int levelIndex);

}  // namespace game
