#pragma once

#include <vector>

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
std::vector<eng::ObjectRef> buildHeroTemplates(eng::Engine& engine, TYPE_PLAYER kind, const HeroKindTuning& tuning);

// Mesh name of a kind's model ("hero_near", "hero_far", "hero_phep").
const char* heroMesh(TYPE_PLAYER kind);

}  // namespace game
