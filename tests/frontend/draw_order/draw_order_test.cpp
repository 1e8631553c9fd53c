// The order the world's triangles are painted in, and the sky's bands. Needs the
// front end linked into the tests.
#ifdef MF_HAVE_FRONTEND

#include "frontend/draw_order/draw_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "frontend/world/world_sky.h"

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
    for (int i = 0; i < distinct; ++i)
        depths.push_back(0.01f * std::pow(10.0f, 5.0f * static_cast<float>(rng()) / 4.3e9f));
    std::vector<ScreenTri> out(n);
    for (size_t i = 0; i < n; ++i) {
        out[i].depth = depths[rng() % depths.size()];
        out[i].tri.p[0].x = static_cast<float>(first + i);
        out[i].layer = static_cast<Layer>(rng() % 7);
    }
    return out;
}

std::vector<float> names(const std::vector<ScreenTri>& tris) {
    std::vector<float> out;
    for (const ScreenTri& t : tris) out.push_back(t.tri.p[0].x);
    return out;
}

bool farFirst(const ScreenTri& a, const ScreenTri& b) { return a.depth > b.depth; }

struct Sizes {
    size_t count;
    int distinct;
};

TEST(DrawOrder, SolidsGoFarToNearAndTiesKeepTheirOrder) {
    const Sizes table[] = {{0, 1}, {1, 1}, {2, 1}, {17, 3}, {5000, 40}, {9000, 9000}};
    frontend::SortScratch scratch;
    for (const Sizes& s : table) {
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
            std::vector<ScreenTri> b = triangles(moving.count, moving.distinct, 4, 100000);
            frontend::sortFarToNear(a, scratch);
            frontend::sortFarToNear(b, scratch);
            // At equal depths the kept ones go first.
            std::vector<ScreenTri> all = a;
            all.insert(all.end(), b.begin(), b.end());
            std::stable_sort(all.begin(), all.end(), farFirst);
            std::vector<FlatTriangle> merged;
            frontend::mergeFarToNear(a, b, merged);
            ASSERT_EQ(merged.size(), all.size());
            for (size_t i = 0; i < all.size(); ++i) {
                ASSERT_EQ(merged[i].p[0].x, all[i].tri.p[0].x)
                    << "at " << i << " of " << kept.count << " kept and " << moving.count << " moving";
            }
        }
    }
}

TEST(SkyBands, CoverTheViewportRowByRowWithNoGapOrOverlap) {
    const glm::vec2 sizes[] = {{540, 960}, {541, 1001}, {563, 1001}, {9, 30}, {1080, 1921}};
    for (const glm::vec2 size : sizes) {
        std::vector<int> covered(static_cast<size_t>(size.y), 0);
        for (const frontend::SkyBand& band : frontend::skyBands(2, size)) {
            EXPECT_EQ(band.rect.x, 0.0f);
            EXPECT_EQ(band.rect.w, size.x);
            // SDL fills from the top-left corner cut to whole pixels, as tall as the
            // height cut to whole pixels, and at least one pixel.
            const int y = static_cast<int>(band.rect.y);
            const int h = std::max(static_cast<int>(band.rect.h), 1);
            for (int row = y; row < y + h && row < static_cast<int>(size.y); ++row) ++covered[static_cast<size_t>(row)];
        }
        const size_t bad =
            static_cast<size_t>(std::count_if(covered.begin(), covered.end(), [](int n) { return n != 1; }));
        // A viewport lower than the band count has bands of one pixel sharing rows.
        if (size.y >= frontend::kSkyBands) {
            EXPECT_EQ(bad, 0u) << size.x << " x " << size.y;
        } else {
            EXPECT_EQ(std::count(covered.begin(), covered.end(), 0), 0) << size.x << " x " << size.y;
        }
    }
}

}  // namespace

#endif  // MF_HAVE_FRONTEND
