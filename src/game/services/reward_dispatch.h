#pragma once

#include "game/core/game_types.h"
#include "game/core/reward_table.h"

namespace eng {
class Engine;
}

namespace game {

// True for the purposes 1 to 14 (everything but NONE and values out of range).
bool isRewardPurpose(TYPEREWARDVIDEO purpose);

// The operation the game context's reward table holds for a purpose; null for
// NONE, values out of range, an empty slot and a context without a table.
RewardOperation rewardOperation(const eng::Engine& engine, TYPEREWARDVIDEO purpose);

// Runs the reward of a purpose now. A purpose without an operation logs one line
// (NONE and values out of range silently do nothing).
void dispatchReward(eng::Engine& engine, TYPEREWARDVIDEO purpose);

}  // namespace game
