/*
 * Declares the builder that fills gm's win, lose and bonus-level panels.
 */
#pragma once

#include "engine/core/engine.h"

namespace game {

class GameManager;

void buildResultPanels(eng::Engine& engine, GameManager& gm);

}  // namespace game
