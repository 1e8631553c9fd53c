#pragma once

#include <glm/glm.hpp>

#include "engine/core/engine.h"

namespace game {

class GameManager;

// Pieces both game scenes share ("SceneGame" and "SceneBonusLvCoin").

// The fixed camera: behind and above the board, framing the board and the enemy
// half on a portrait screen, tilted so the board sits above the shop and the
// Fight button at the bottom.
void buildGameCamera(eng::Engine& engine);

// The board's area and outline and one environment object per environment. The
// game scene's start-up tints area, outline and cells by environment; the bonus
// scene keeps its own look.
enum class BoardLook { ByEnvironment, Bonus };
void buildBoardSurroundings(eng::Engine& engine, GameManager& gm, BoardLook look);

// The 30 hero templates (10 levels of each kind) from the tuning tables, built by
// the first scene that asks and kept as resources ("Heroes/PlayerNear_0", ...) for
// the loads after it.
void buildAllHeroTemplates(eng::Engine& engine, GameManager& gm);

// Canvas point (540-wide canvas, origin bottom-left) of a world position as the
// main camera sees it.
glm::vec2 canvasPointOf(eng::Engine& engine, glm::vec3 world);

}  // namespace game
