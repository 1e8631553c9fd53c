#pragma once

#include <cstdint>

namespace eng {

// The game's one seeded generator (xoshiro256**, seeded through splitmix64), so
// a run with the same seed draws the same numbers on every machine.
class Random {
public:
    explicit Random(uint64_t seed = 1) { reseed(seed); }
    void reseed(uint64_t seed);
    uint64_t seed() const { return seed_; }

    uint64_t nextU64();
    // Uniform integer in [min, max], both ends included; min > max is swapped.
    int rangeInt(int min, int max);
    // Uniform float in [min, max).
    float rangeFloat(float min, float max);
    // Uniform in [0, 1).
    double value();

private:
    uint64_t state_[4] = {};
    uint64_t seed_ = 1;
};

}  // namespace eng
