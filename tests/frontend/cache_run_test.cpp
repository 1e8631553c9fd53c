// The real program with its cache folder: a run with the pictures and sounds read
// from the cache draws the very frame a run that made them draws, and a cache folder
// that cannot be used changes nothing but the time taken.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app_test_support.h"
#include "frontend/support/screenshot_run.h"

namespace {

// A screenshot of the board with this cache folder (XDG_CACHE_HOME), no display.
app_test::Picture shotWithCache(const app_test::TempDir& dir, const std::string& cacheHome, const std::string& name,
                                std::string* log = nullptr) {
    const std::filesystem::path shot = dir / (name + ".png");
    const app_test::RunResult run = app_test::runBinary(
        {"--data-dir", (dir / ("data-" + name)).string(), "--screenshot", shot.string(), "--frames", "20"},
        {"DISPLAY=", "WAYLAND_DISPLAY=", "XDG_CACHE_HOME=" + cacheHome});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    if (log != nullptr) *log = run.err;
    try {
        return app_test::readPng(app_test::readText(shot));
    } catch (const std::exception& e) {
        ADD_FAILURE() << shot << ": " << e.what();
        return {};
    }
}

size_t filesIn(const std::filesystem::path& folder) {
    std::error_code ec;
    size_t n = 0;
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        ++n;
    }
    return n;
}

TEST(CacheRun, CachedPicturesAndSoundsDrawTheSameFrame) {
    if (!app_test::builtWithWindow()) GTEST_SKIP() << "mergefront was built without the window front end";
    app_test::TempDir dir;
    const std::string cache = (dir / "cache").string();
    const app_test::Picture made = shotWithCache(dir, cache, "made");
    EXPECT_GT(filesIn(dir / "cache" / "mergefront" / "sprites"), 10u);
    EXPECT_GT(filesIn(dir / "cache" / "mergefront" / "sounds"), 10u);
    const app_test::Picture read = shotWithCache(dir, cache, "read");
    ASSERT_EQ(read.rgb.size(), made.rgb.size());
    EXPECT_TRUE(read.rgb == made.rgb);
    // Damaged entries are made again, and the frame is still the same.
    for (const auto& entry : std::filesystem::directory_iterator(dir / "cache" / "mergefront" / "sprites")) {
        std::filesystem::resize_file(entry.path(), std::filesystem::file_size(entry.path()) / 3);
    }
    const app_test::Picture remade = shotWithCache(dir, cache, "remade");
    EXPECT_TRUE(remade.rgb == made.rgb);
    // A cache folder that is a plain file: the game starts and draws all the same.
    std::ofstream(dir / "not-a-folder") << "x";
    std::string log;
    const app_test::Picture uncached = shotWithCache(dir, (dir / "not-a-folder").string(), "uncached", &log);
    EXPECT_TRUE(uncached.rgb == made.rgb);
    // Said once, and not as an error.
    const size_t said = log.find("cache: cannot keep generated content");
    ASSERT_NE(said, std::string::npos) << log;
    EXPECT_EQ(log.rfind("[info] ", said), log.rfind('\n', said) + 1) << log;
    EXPECT_EQ(log.find("cache: cannot keep", said + 1), std::string::npos) << log;
}

}  // namespace
