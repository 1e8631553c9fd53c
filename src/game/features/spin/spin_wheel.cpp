/*
 * Stateless arithmetic for the wheel: a sector entry becomes a final angle, that becomes a rest
 * angle, and the rest angle selects the prize.
 */
#include "game/features/spin/spin_wheel.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

struct Prize {
    int restAngle;
    int coins;
};

constexpr Prize kPrizes[] = {
    {-30, 1000},  {-60, 3000},  {-90, 7000},  {-120, 1000}, {-150, 2000}, {-180, 9000},
    {-210, 1000}, {-240, 3000}, {-270, 5000}, {-300, 1000}, {-330, 2000}, {0, 10000},
};

constexpr int kOtherAnglePrize = 3000;

}  // namespace

std::array<float, kSpinSectorCount> spinSectorAngles() {
    std::array<float, kSpinSectorCount> angles{};
    for (int i = 0; i < kSpinSectorCount; ++i) angles[static_cast<size_t>(i)] = 30.0f * static_cast<float>(i + 1);
    return angles;
}

float spinFinalAngle(float entry) { return -(entry + 1800.0f); }

// fmod keeps the sign of the first argument: entry 120 aims at -1920 and rests at -120, which pays
// 1000.
float spinRestAngle(float finalAngle) { return std::fmod(finalAngle, 360.0f); }

// Slow at both ends: x = 0.5 gives 0.125 * 4 = 0.5.
float spinEase(float x) {
    const float e = x * x * x * (x * (6.0f * x - 15.0f) + 10.0f);
    return std::clamp(e, 0.0f, 1.0f);
}

int spinPrizeCoins(int restAngle) {
    for (const Prize& p : kPrizes) {
        if (p.restAngle == restAngle) return p.coins;
    }
    return kOtherAnglePrize;
}

}  // namespace game
