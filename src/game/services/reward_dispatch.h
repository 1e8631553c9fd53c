#pragma once

#include "game/core/game_types.h"

namespace eng {
class Engine;
}

namespace game {

// The reward operation of one rewarded-video purpose, run on the main thread.
using RewardOperation = void (*)(eng::Engine& engine);

// True for the purposes 1 to 14 (everything but NONE and values out of range).
bool isRewardPurpose(TYPEREWARDVIDEO purpose);

// The operation wired for a purpose; null for NONE, values out of range and the
// purposes whose feature has not wired its reward into the table yet.
RewardOperation rewardOperation(TYPEREWARDVIDEO purpose);

// Runs the reward of a purpose now. A purpose without an operation logs one line
// (NONE and values out of range silently do nothing).
void dispatchReward(eng::Engine& engine, TYPEREWARDVIDEO purpose);

}  // namespace game
