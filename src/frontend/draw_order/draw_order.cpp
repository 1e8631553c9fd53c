#include "frontend/draw_order/draw_order.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace frontend {

namespace {

// Depths are positive (in front of the near plane), so their bit patterns order as
// the numbers do; inverted, the farthest comes first.
uint32_t farFirstKey(float depth) {
    uint32_t bits = 0;
    std::memcpy(&bits, &depth, sizeof bits);
    return ~bits;
}

}  // namespace

void sortFarToNear(std::vector<ScreenTri>& tris, SortScratch& scratch) {
    // The key in the high half, where the triangle was in the low: sorting these
    // moves eight bytes a triangle instead of the whole triangle, which is placed once
    // at the end. Least significant digit first, each pass stable: three passes of
    // 11 bits over the key.
    constexpr int kBits = 11;
    constexpr uint64_t kMask = (1u << kBits) - 1;
    std::vector<uint64_t>& keys = scratch.keys;
    std::vector<uint64_t>& moved = scratch.moved;
    keys.resize(tris.size());
    moved.resize(tris.size());
    for (size_t i = 0; i < tris.size(); ++i) keys[i] = (static_cast<uint64_t>(farFirstKey(tris[i].depth)) << 32) | i;
    for (int pass = 0; pass < 3; ++pass) {
        const int shift = 32 + pass * kBits;
        std::array<uint32_t, (1u << kBits) + 1> start{};
        for (const uint64_t k : keys) ++start[((k >> shift) & kMask) + 1];
        // Every triangle in one bucket: this digit orders nothing.
        if (std::any_of(start.begin(), start.end(), [&](uint32_t n) { return n == keys.size(); })) continue;
        for (size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
        for (const uint64_t k : keys) moved[start[(k >> shift) & kMask]++] = k;
        keys.swap(moved);
    }
    scratch.tris.resize(tris.size());
    for (size_t i = 0; i < keys.size(); ++i) scratch.tris[i] = tris[keys[i] & 0xffffffffu];
    tris.swap(scratch.tris);
}

void sortByLayer(std::vector<ScreenTri>& tris) {
    std::stable_sort(tris.begin(), tris.end(),
                     [](const ScreenTri& a, const ScreenTri& b) { return a.layer < b.layer; });
}

void mergeFarToNear(const std::vector<ScreenTri>& a, const std::vector<ScreenTri>& b, std::vector<FlatTriangle>& out) {
    out.clear();
    out.reserve(a.size() + b.size());
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) out.push_back(b[j].depth > a[i].depth ? b[j++].tri : a[i++].tri);
    while (i < a.size()) out.push_back(a[i++].tri);
    while (j < b.size()) out.push_back(b[j++].tri);
}

}  // namespace frontend
