// The order the world's triangles are painted in. Needs the front end linked into
// the tests.
#ifdef MF_HAVE_FRONTEND

#include "frontend/draw_order/draw_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

using frontend::FlatTriangle;
using frontend::Layer;
using frontend::ScreenTri;

// Triangles told apart by a number in their first corner, counting up from `first`;
// depths drawn from `distinct` values spread over five orders of magnitude, so most
// digits of the sort key matter and ties abound.
std::vector<ScreenTri> triangles(size_t n, int distinct, uint32_t seed, uint32_t first = 0) {
    std::mt19937 rng(seed);
    std::vector<float> depths;
    // rng() tops out at 4294967295, which divided by 4.3e9 stays just below 1, so depths run from
    // 0.01 to just under 1000. With `distinct` at 1, every triangle ties.
    for (int i = 0; i < distinct; ++i)
        depths.push_back(0.01f * std::pow(10.0f, 5.0f * static_cast<float>(rng()) / 4.3e9f));
    std::vector<ScreenTri> out(n);
    for (size_t i = 0; i < n; ++i) {
        // Picking by remainder needs at least one depth in the list, so `distinct` must be 1 or
        // more whenever `n` is above 0.
        out[i].depth = depths[rng() % depths.size()];
        // A float holds whole numbers exactly up to 2^24; the largest name used here is 103999, so
        // no two triangles of a test are rounded to the same name.
        out[i].tri.p[0].x = static_cast<float>(first + i);
        out[i].layer = static_cast<Layer>(rng() % 7);
    }
    return out;
}

// Reduces a list to its order. Triangles of equal depth still have different names, so comparing
// two such lists also shows ties that were swapped, which comparing depths would miss.
std::vector<float> names(const std::vector<ScreenTri>& tris) {
    std::vector<float> out;
    for (const ScreenTri& t : tris) out.push_back(t.tri.p[0].x);
    return out;
}

// The comparison is strict, so equal depths count as equivalent and std::stable_sort leaves them
// in the order they came.
bool farFirst(const ScreenTri& a, const ScreenTri& b) { return a.depth > b.depth; }

struct Sizes {
    size_t count;
    int distinct;
};

TEST(DrawOrder, SolidsGoFarToNearAndTiesKeepTheirOrder) {
    const Sizes table[] = {{0, 1}, {1, 1}, {2, 1}, {17, 3}, {5000, 40}, {9000, 9000}};
    // One scratch serves every size in turn, so whatever an earlier sort leaves in it must not
    // show in a later result.
    frontend::SortScratch scratch;
    for (const Sizes& s : table) {
        // The count doubles as the seed, so each row has its own triangles and a failure repeats
        // exactly.
        std::vector<ScreenTri> tris = triangles(s.count, s.distinct, static_cast<uint32_t>(s.count));
        std::vector<ScreenTri> expected = tris;
        std::stable_sort(expected.begin(), expected.end(), farFirst);
        frontend::sortFarToNear(tris, scratch);
        EXPECT_EQ(names(tris), names(expected)) << s.count << " triangles, " << s.distinct << " depths";
    }
}

TEST(DrawOrder, FlatLayersGoBottomFirstInTheOrderTheyCame) {
    std::vector<ScreenTri> tris = triangles(3000, 5, 11);
    std::vector<ScreenTri> expected = tris;
    // Depth plays no part here: only the layer is compared, and triangles of one layer keep their
    // incoming order, near or far.
    std::stable_sort(expected.begin(), expected.end(),
                     [](const ScreenTri& a, const ScreenTri& b) { return a.layer < b.layer; });
    frontend::sortByLayer(tris);
    EXPECT_EQ(names(tris), names(expected));
}

TEST(DrawOrder, KeptAndMovingSolidsMergeAsIfSortedTogether) {
    const Sizes table[] = {{0, 1}, {1, 2}, {300, 4}, {4000, 30}};
    frontend::SortScratch scratch;
    for (const Sizes& kept : table) {
        for (const Sizes& moving : table) {
            std::vector<ScreenTri> a = triangles(kept.count, kept.distinct, 3);
            // Names from 100000 up cannot meet the kept ones, which end at 3999, so a mismatch
            // tells which list the wrong triangle came from.
            std::vector<ScreenTri> b = triangles(moving.count, moving.distinct, 4, 100000);
            // Both lists are sorted before the merge, as it is handed two runs that already go far
            // to near.
            frontend::sortFarToNear(a, scratch);
            frontend::sortFarToNear(b, scratch);
            // At equal depths the kept ones go first.
            std::vector<ScreenTri> all = a;
            all.insert(all.end(), b.begin(), b.end());
            std::stable_sort(all.begin(), all.end(), farFirst);
            std::vector<FlatTriangle> merged;
            frontend::mergeFarToNear(a, b, merged);
            // Stops the test on a wrong count, because the loop below indexes `merged` by the size
            // of `all`.
            ASSERT_EQ(merged.size(), all.size());
            for (size_t i = 0; i < all.size(); ++i) {
                ASSERT_EQ(merged[i].p[0].x, all[i].tri.p[0].x)
                    << "at " << i << " of " << kept.count << " kept and " << moving.count << " moving";
            }
        }
    }
}

}  // namespace

#endif  // MF_HAVE_FRONTEND
