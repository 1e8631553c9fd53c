#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/physics/shapes.h"

namespace eng {

// The bounds of a list of volumes, kept four volumes to a block with each coordinate
// in a vector of its own (GCC and Clang vector extensions), so that one volume's
// bounds are tested against a whole block at once. Each lane makes
// Bounds::intersects' six exact comparisons, so its answer is the same bit for bit,
// a NaN coordinate touching nothing.
class BoundsRows {
public:
    static constexpr size_t kLanes = 4;
    using Lanes = float __attribute__((vector_size(16)));
    using Mask = int32_t __attribute__((vector_size(16)));

    // One volume's bounds with each coordinate in every lane.
    struct Probe {
        Lanes min[3];
        Lanes max[3];
    };

    // Room for this many volumes; true when it had to be made, and what was set before
    // may then be lost.
    bool reserve(size_t volumes) {
        if (blocks_.size() * kLanes >= volumes) return false;
        blocks_.resize((volumes + kLanes - 1) / kLanes);
        return true;
    }
    void set(size_t k, const Bounds& b) {
        Block& block = blocks_[k / kLanes];
        const size_t l = k % kLanes;
        for (int a = 0; a < 3; ++a) {
            block.min[a][l] = b.min[a];
            block.max[a][l] = b.max[a];
        }
    }
    // The list ends after `count` volumes: the rest of the last block holds NaN and
    // touches nothing.
    void end(size_t count) {
        for (size_t k = count; k % kLanes != 0; ++k) {
            set(k, Bounds{glm::vec3(std::numeric_limits<float>::quiet_NaN()), glm::vec3(0.0f)});
        }
    }

    // Volume k's bounds, to test against others.
    Probe probe(size_t k) const {
        const Block& block = blocks_[k / kLanes];
        const size_t l = k % kLanes;
        Probe p;
        for (int a = 0; a < 3; ++a) {
            p.min[a] = splat(block.min[a][l]);
            p.max[a] = splat(block.max[a][l]);
        }
        return p;
    }

    // Bit l set when the bounds of volume block * kLanes + l touch the probe's; the
    // block holds volumes below the count given to end().
    unsigned touching(const Probe& p, size_t block) const {
        const Block& q = blocks_[block];
        // The ground-plane axes first, as the plain test has them.
        Mask in = p.min[0] <= q.max[0];
        in &= q.min[0] <= p.max[0];
        in &= p.min[2] <= q.max[2];
        in &= q.min[2] <= p.max[2];
        in &= p.min[1] <= q.max[1];
        in &= q.min[1] <= p.max[1];
        return laneBits(in);
    }

private:
    struct Block {
        Lanes min[3];  // x, y, z of four volumes
        Lanes max[3];
    };

    static Lanes splat(float x) { return Lanes{x, x, x, x}; }
    static unsigned laneBits(Mask in) {
#if defined(__SSE__)
        return static_cast<unsigned>(__builtin_ia32_movmskps(std::bit_cast<Lanes>(in)));
#else
        unsigned bits = 0;
        for (size_t l = 0; l < kLanes; ++l) bits |= (in[l] != 0 ? 1u : 0u) << l;
        return bits;
#endif
    }

    std::vector<Block> blocks_;
};

}  // namespace eng
