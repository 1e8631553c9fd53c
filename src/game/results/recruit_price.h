#pragma once

#include <cstdint>

namespace eng {
class Engine;
}

namespace game {

// After a result the three recruit prices are re-aimed at a target T with the
// wallet W in mind: a price below T jumps to T; otherwise one above W drops to W;
// otherwise one below half of W rises to half of W (cut to a 32-bit whole number,
// clamped to that range); otherwise it grows by 10. T and W are taken as floats.
float reaimPrice(float price, int64_t target, int64_t wallet);

// Re-aims "CurrentCoinBuyNear", "CurrentCoinBuyFar" and "CurrentCoinBuyPhep" (in
// that order, default 50) and saves them. A saved price that is not a number
// logs one error line and counts as the default.
void reaimRecruitPrices(const eng::Engine& engine, int64_t target, int64_t wallet);

// The settlement's target: from saved level index 12 on, the reward divided by 1.2
// in floats and cut to a whole number; before it, half the reward, rounded
// toward zero.
int64_t settlementPriceTarget(int64_t coinGet, int savedLevel);

}  // namespace game
