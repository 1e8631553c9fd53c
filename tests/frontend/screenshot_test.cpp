// The window front end, run for real: `--screenshot` draws frames off screen and
// writes the last one as a PNG. Skipped when the binary was built without the
// front end (no SDL2 found, or the window not wired into the app yet).

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <unordered_set>

#include "app/app_test_support.h"
#include "frontend/support/screenshot_run.h"

namespace {

TEST(Screenshot, WritesAPortraitPictureOfTheGameOffScreen) {
    if (!app_test::builtWithWindow()) GTEST_SKIP() << "mergefront was built without the window front end";
    app_test::TempDir dir;
    const std::filesystem::path shot = dir / "shot.png";
    app_test::Picture pic;
    ASSERT_NO_FATAL_FAILURE(app_test::takeScreenshot(
        {"--data-dir", (dir / "data").string(), "--screenshot", shot.string(), "--frames", "30"}, shot, pic));
    EXPECT_EQ(pic.width, 540u);
    EXPECT_EQ(pic.height, 960u);
    // A drawn scene has sky, ground, shapes and text all over it: many colours in each
    // half of the picture. A blank or cleared frame has one.
    std::unordered_set<uint32_t> colours(pic.rgb.begin(), pic.rgb.end());
    EXPECT_GT(colours.size(), 64u);
    const size_t half = pic.rgb.size() / 2;
    std::unordered_set<uint32_t> top(pic.rgb.begin(), pic.rgb.begin() + static_cast<long>(half));
    std::unordered_set<uint32_t> bottom(pic.rgb.begin() + static_cast<long>(half), pic.rgb.end());
    EXPECT_GT(top.size(), 16u);
    EXPECT_GT(bottom.size(), 16u);
}

}  // namespace
