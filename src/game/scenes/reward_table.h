#pragma once

#include "game/core/reward_table.h"

namespace game {

// The reward of every rewarded-video purpose: it names operations of every
// feature, so it is wired here, above them all, and handed to the game context.
const RewardTable& gameRewardTable();

}  // namespace game
