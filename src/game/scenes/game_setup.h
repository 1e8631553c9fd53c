#pragma once

#include <filesystem>

#include "engine/core/engine.h"

namespace game {

struct GameContext;
struct Tuning;

// Everything a run of the game needs before its first scene: the data tables and
// animation clips from assets/, the sound clips, the scenes, and the context the
// game's components reach through the engine. Used by the app and by the tests.
void setUpGame(eng::Engine& engine, GameContext& context, Tuning& tuning, const std::filesystem::path& assetsDir);

}  // namespace game
