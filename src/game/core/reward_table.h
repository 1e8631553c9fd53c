#pragma once

#include <array>
#include <cstddef>

namespace eng {
class Engine;
}

namespace game {

// The reward operation of one rewarded-video purpose, run on the main thread.
using RewardOperation = void (*)(eng::Engine& engine);

// One slot per TYPEREWARDVIDEO value, NONE included; a null slot has no reward.
inline constexpr std::size_t kRewardPurposeCount = 15;
using RewardTable = std::array<RewardOperation, kRewardPurposeCount>;

}  // namespace game
