// The sky's bands. Needs the front end linked into the tests.
#ifdef MF_HAVE_FRONTEND

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "frontend/world/world_sky.h"

namespace {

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
