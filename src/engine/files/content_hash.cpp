/*
 * Reduces bytes to 64 bits in two separate ways. ContentHash folds one byte at a time into state_,
 * so splitting the same bytes over several calls gives the same value. blockChecksum instead takes
 * 32 bytes a round through four lanes, then the tail. Both finish in finalMix.
 */
#include "engine/files/content_hash.h"

namespace eng {

namespace {

constexpr uint64_t kPrime = 0x100000001b3ull;
constexpr uint64_t kMul1 = 0x9e3779b97f4a7c15ull;
constexpr uint64_t kMul2 = 0xc2b2ae3d27d4eb4full;

uint64_t rotl(uint64_t v, int r) { return (v << r) | (v >> (64 - r)); }

// Spreads every input bit over the whole word.
uint64_t finalMix(uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 33;
    return h;
}

uint64_t word(const uint8_t* p) {
    uint64_t w = 0;
    // Copied because p may be unaligned; the word has the machine's byte order.
    std::memcpy(&w, p, sizeof w);
    return w;
}

}  // namespace

ContentHash& ContentHash::bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (std::size_t i = 0; i < size; ++i) state_ = (state_ ^ p[i]) * kPrime;
    return *this;
}

uint64_t ContentHash::value() const { return finalMix(state_); }

uint64_t blockChecksum(std::span<const uint8_t> data) {
    // Four independent lanes, so the multiplies overlap.
    uint64_t lanes[4] = {kMul1, kMul2, ~kMul1, ~kMul2};
    const std::size_t n = data.size();
    const uint8_t* p = data.data();
    std::size_t i = 0;
    for (; i + 32 <= n; i += 32) {
        for (int l = 0; l < 4; ++l) lanes[l] = rotl(lanes[l] ^ (word(p + i + 8 * l) * kMul1), 29) * kMul2;
    }
    // Starts from the length, then folds in the lanes. For 45 bytes: one 32-byte round, one word,
    // five single bytes.
    uint64_t h = n * kMul1;
    for (uint64_t lane : lanes) h = rotl(h ^ lane, 27) * kMul2;
    for (; i + 8 <= n; i += 8) h = rotl(h ^ (word(p + i) * kMul1), 31) * kMul2;
    for (; i < n; ++i) h = (h ^ p[i]) * kPrime;
    return finalMix(h);
}

}  // namespace eng
