/*
 * Seedable pseudo-random numbers: reseed expands one seed into four state words, nextU64 advances
 * them with the xoshiro256** step, and the range functions shape its output. Equal seeds give
 * equal sequences.
 */
#include "engine/core/random.h"

#include <utility>

namespace eng {

namespace {
uint64_t splitmix64(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
// k must stay within 1 to 63, since a shift by 64 is undefined.
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::reseed(uint64_t seed) {
    seed_ = seed;
    uint64_t x = seed;
    for (auto& s : state_) s = splitmix64(x);
}

uint64_t Random::nextU64() {
    const uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

int Random::rangeInt(int min, int max) {
    if (min > max) std::swap(min, max);
    // Both ends are included, and 64-bit arithmetic keeps INT_MIN to INT_MAX from overflowing. For
    // 1 to 6 the span is 6, and the top four draws are rejected.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;
    // Rejection keeps the draw unbiased for any span.
    const uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    uint64_t draw;
    do {
        draw = nextU64();
    } while (draw >= limit);
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(draw % span));
}

// The top 53 bits fill a double's precision exactly, giving 0 up to but excluding 1.
double Random::value() { return static_cast<double>(nextU64() >> 11) * 0x1.0p-53; }

float Random::rangeFloat(float min, float max) {
    const double v = static_cast<double>(min) + (static_cast<double>(max) - min) * value();
    float f = static_cast<float>(v);
    if (f >= max && max > min) f = min;  // rounding could land on the open end
    return f;
}

}  // namespace eng
