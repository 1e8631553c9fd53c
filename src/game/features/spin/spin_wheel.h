#pragma once

#include <array>
#include <cstdint>

namespace game {

// The lucky wheel's numbers: twelve sectors 30 degrees apart, a spin of 6.5 s that
// turns five full turns clockwise onto the picked sector, and the coins paid by
// the angle the wheel rests at.
inline constexpr int kSpinSectorCount = 12;
inline constexpr float kSpinSeconds = 6.5f;

// The sector table, in the order the pick indexes it: 30, 60, ..., 360.
std::array<float, kSpinSectorCount> spinSectorAngles();

// Where a spin onto `entry` aims: -(entry + 1800) degrees, five turns clockwise.
float spinFinalAngle(float entry);

// The angle the wheel rests at after a spin: the remainder of the final angle by
// 360, keeping its sign (0 or a negative multiple of 30).
float spinRestAngle(float finalAngle);

// The eased share of the turn done after a share x of the time: a smooth step
// x^3 (x (6x - 15) + 10), kept to 0..1.
float spinEase(float x);

// Coins paid for the whole-number rest angle: 0 -> 10000, -30 -> 1000, ...; any
// other angle pays 3000.
int spinPrizeCoins(int restAngle);

}  // namespace game
