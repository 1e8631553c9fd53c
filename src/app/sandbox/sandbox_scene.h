#pragma once

#include <glm/glm.hpp>

#include "engine/core/engine.h"

namespace app {

// The developer sandbox: a small board with one draggable hero and a few buttons,
// for trying the engine's pieces (camera, picking, triggers, UI, settings, scripted
// ads) before the game's own scenes exist. Not part of the game.
inline constexpr const char* kSandboxScene = "Sandbox";
inline constexpr int kSandboxColumns = 5;
inline constexpr int kSandboxRows = 3;
inline constexpr float kSandboxHeroHeight = 0.77f;  // units stand this high over their cell

// World position of the cell "Ground (c,r)".
glm::vec3 sandboxCellPosition(int column, int row);

void buildSandbox(eng::Engine& engine);

// The two halves of the scene (sandbox_world.cpp, sandbox_ui.cpp).
void buildSandboxWorld(eng::Engine& engine);
void buildSandboxUi(eng::Engine& engine);

}  // namespace app
