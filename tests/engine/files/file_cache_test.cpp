/*
 * Runs FileCache against a real temporary folder. An entry's path comes from its group and name,
 * while the key is checked on load, so a new key replaces the old entry in the same place.
 * Whatever cannot be read counts as absent and a failed store returns false, so a caller can
 * simply do the work again. The last test covers userCacheFolder, which picks the base folder from
 * the environment.
 */
#include "engine/files/file_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "support/named_pipe.h"
#include "support/temp_dir.h"

namespace {

using namespace std::chrono_literals;

const std::vector<uint8_t> kPixels = {1, 2, 3, 4, 5, 6, 7, 8};
// 2 x 1 items of 4 bytes account for the eight bytes of kPixels. It must stay below kPixels,
// because globals in one file are initialised from top to bottom.
const eng::CachePlane kPlane{2, 1, 4, kPixels};

// at() throws if the entry has no planes, which fails the test instead of reading past the end.
std::vector<uint8_t> bytesOf(const eng::CachedEntry& e) {
    return std::vector<uint8_t>(e.planes.at(0).data.begin(), e.planes.at(0).data.end());
}

// GoogleTest builds a new fixture for each test, so each starts with an empty folder. The caches
// are locals of the test bodies and are gone before the log and folder they were given.
class FileCacheTest : public ::testing::Test {
protected:
    void SetUp() override { log.setEchoToStderr(false); }
    test_support::TempDir dir;
    eng::Log log;
};

TEST_F(FileCacheTest, KeepsAnEntryForItsKeyOnly) {
    eng::FileCache cache(dir / "cache", log);
    EXPECT_FALSE(cache.load("sprites", "coin", 7));
    ASSERT_TRUE(cache.store("sprites", "coin", 7, std::span(&kPlane, 1)));
    // A second cache object does the loading, so the entry has to come from the disk and not from
    // anything the first one remembers.
    const auto entry = eng::FileCache(dir / "cache", log).load("sprites", "coin", 7);
    ASSERT_TRUE(entry);
    EXPECT_EQ(bytesOf(*entry), kPixels);
    // A changed recipe has another key: the old picture is not used, and the new one replaces it.
    EXPECT_FALSE(cache.load("sprites", "coin", 8));
    ASSERT_TRUE(cache.store("sprites", "coin", 8, std::span(&kPlane, 1)));
    EXPECT_TRUE(cache.load("sprites", "coin", 8));
    EXPECT_FALSE(cache.load("sprites", "coin", 7));
    // Nothing but the entry is left in its folder.
    int files = 0;
    // Counts whatever is in the folder, so a leftover temporary file or a second entry for the old
    // key would show.
    for ([[maybe_unused]] const auto& f : std::filesystem::directory_iterator(dir / "cache" / "sprites")) ++files;
    EXPECT_EQ(files, 1);
}

TEST_F(FileCacheTest, ADamagedFileIsIgnoredAndWrittenAgain) {
    eng::FileCache cache(dir / "cache", log);
    ASSERT_TRUE(cache.store("sounds", "click", 5, std::span(&kPlane, 1)));
    const std::filesystem::path file = cache.pathOf("sounds", "click");
    const std::string whole = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    // One byte short, cut near the start, empty, foreign text, and one byte too long.
    const std::string damaged[] = {whole.substr(0, whole.size() - 1), whole.substr(0, 10), "",
                                   "not a cache file at all", whole + "x"};
    for (const std::string& text : damaged) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        EXPECT_FALSE(cache.load("sounds", "click", 5)) << text.size() << " bytes";
        // The store has to replace the damaged file, and it also puts a whole entry back before
        // the next round.
        ASSERT_TRUE(cache.store("sounds", "click", 5, std::span(&kPlane, 1)));
        const auto entry = cache.load("sounds", "click", 5);
        ASSERT_TRUE(entry);
        EXPECT_EQ(bytesOf(*entry), kPixels);
    }
}

TEST_F(FileCacheTest, WhatIsNotAFileOrCannotBeWrittenOnlyCostsTheWork) {
    // The cache folder is a plain file: nothing can be kept.
    std::ofstream(dir / "taken") << "x";
    // No group folder can be made below a plain file, so both stores fail. The zero error count
    // further down says that such a failure is not logged as an error.
    eng::FileCache blocked(dir / "taken", log);
    EXPECT_FALSE(blocked.store("sprites", "coin", 1, std::span(&kPlane, 1)));
    EXPECT_FALSE(blocked.store("sprites", "star", 1, std::span(&kPlane, 1)));
    EXPECT_FALSE(blocked.load("sprites", "coin", 1));
    EXPECT_EQ(log.errorCount(), 0u);
    // A folder or a pipe where an entry would be: read as nothing, at once.
    eng::FileCache cache(dir / "cache", log);
    // The folder is made at the very path where the entry's file would be.
    std::filesystem::create_directories(cache.pathOf("sprites", "folder"));
    std::filesystem::create_directories(cache.pathOf("sprites", "pipe").parent_path());
    test_support::makeNamedPipe(cache.pathOf("sprites", "pipe"));
    std::optional<eng::CachedEntry> a, b;
    // Opening a pipe that has no writer could block forever, hence the time limit.
    EXPECT_TRUE(test_support::returnsWithin(2s, {cache.pathOf("sprites", "pipe")}, [&] {
        a = cache.load("sprites", "folder", 1);
        b = cache.load("sprites", "pipe", 1);
    }));
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_FALSE(cache.store("sprites", "folder", 1, std::span(&kPlane, 1)));
    // An empty folder turns the cache off.
    eng::FileCache off({}, log);
    EXPECT_FALSE(off.enabled());
    EXPECT_FALSE(off.store("sprites", "coin", 1, std::span(&kPlane, 1)));
}

TEST_F(FileCacheTest, NamesStayInsideTheirGroupsFolder) {
    eng::FileCache cache(dir / "cache", log);
    // Climbing out, an absolute path, a separator, the parent folder and no name at all. Joining
    // an absolute path with the / operator would drop the cache folder altogether.
    for (const char* name : {"../../escape", "/etc/passwd", "a/b", "..", ""}) {
        const std::filesystem::path p = cache.pathOf("sprites", name);
        EXPECT_EQ(p.parent_path(), dir / "cache" / "sprites") << name;
    }
}

// Sets an environment variable for one test, putting it back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied at once, because the pointer from getenv may not survive the
        // setenv below.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the callers pass literals.
    const char* name_;
    // Empty means the variable was not set, which differs from being set to an empty string.
    std::optional<std::string> old_;
};

TEST(UserCacheFolder, FollowsTheBaseDirectoryRules) {
    // An absolute XDG_CACHE_HOME wins; unset, empty or relative falls back to .cache under HOME.
    // With neither, the result is an empty path, which turns a FileCache off.
    const struct {
        const char* xdg;
        const char* home;
        const char* folder;
    } cases[] = {
        {"/var/cache/me", "/home/me", "/var/cache/me/mergefront"},
        {nullptr, "/home/me", "/home/me/.cache/mergefront"},
        {"", "/home/me", "/home/me/.cache/mergefront"},
        {"relative/path", "/home/me", "/home/me/.cache/mergefront"},  // relative ones are ignored
        {nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        // Both are restored at the end of each round, so no row sees the values of the one before.
        ScopedEnv xdg("XDG_CACHE_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(eng::userCacheFolder("mergefront").string(), c.folder) << (c.xdg ? c.xdg : "(unset)");
    }
}

}  // namespace
