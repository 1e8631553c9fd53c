/*
 * Checks the two halves of the cache entry format against each other: encodeCacheEntry turns a key
 * and planes into bytes, and decodeCacheEntry gives them back or gives nothing. The encoder
 * reports a refusal as an empty vector, the decoder as an empty result. Sample supplies the planes
 * for the round trip and for the damage test.
 */
#include "engine/files/cache_entry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using eng::CachePlane;

// Two planes: a 3 x 2 picture of 4-byte pixels and a 5-frame clip of 2-byte frames.
struct Sample {
    std::vector<uint8_t> picture = std::vector<uint8_t>(3 * 2 * 4);
    std::vector<uint8_t> clip = std::vector<uint8_t>(5 * 2);
    std::vector<CachePlane> planes;
    Sample() {
        // The picture bytes run from 1 to 23 * 7 + 1 = 162 and the clip bytes from 200 down to
        // 191. No value repeats within or between the planes, so a shifted byte or a mixed-up
        // plane shows.
        for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<uint8_t>(i * 7 + 1);
        for (size_t i = 0; i < clip.size(); ++i) clip[i] = static_cast<uint8_t>(200 - i);
        planes = {{3, 2, 4, picture}, {5, 1, 2, clip}};
    }
};

TEST(CacheEntry, ReadsBackWhatWasWritten) {
    Sample s;
    const std::vector<uint8_t> bytes = eng::encodeCacheEntry(0x1234abcd5678ef00ull, s.planes);
    ASSERT_FALSE(bytes.empty());
    const auto view = eng::decodeCacheEntry(bytes);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->key, 0x1234abcd5678ef00ull);
    ASSERT_EQ(view->planes.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(view->planes[i].width, s.planes[i].width);
        EXPECT_EQ(view->planes[i].height, s.planes[i].height);
        EXPECT_EQ(view->planes[i].itemBytes, s.planes[i].itemBytes);
        EXPECT_EQ(std::vector<uint8_t>(view->planes[i].data.begin(), view->planes[i].data.end()),
                  std::vector<uint8_t>(s.planes[i].data.begin(), s.planes[i].data.end()));
    }
}

// A file cut short, grown, or with any byte changed is not an entry.
TEST(CacheEntry, AnyDamageReadsAsNothing) {
    Sample s;
    const std::vector<uint8_t> bytes = eng::encodeCacheEntry(42, s.planes);
    // Starts at length 0, so empty input is covered, and stops one byte short of the whole entry.
    for (size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_FALSE(eng::decodeCacheEntry(std::span(bytes.data(), length))) << "cut to " << length;
    }
    std::vector<uint8_t> longer = bytes;
    longer.push_back(0);
    EXPECT_FALSE(eng::decodeCacheEntry(longer));
    for (size_t at = 0; at < bytes.size(); ++at) {
        std::vector<uint8_t> changed = bytes;
        // Flipping one bit guarantees a different byte whatever was there: 0x2a becomes 0x3a.
        changed[at] ^= 0x10;
        const auto view = eng::decodeCacheEntry(changed);
        // Only the key may change and still read (as another key).
        if (at >= 16 && at < 24) {
            // A changed key still decodes, so noticing a wrong key is left to whoever compares
            // view->key with the key wanted.
            ASSERT_TRUE(view) << "byte " << at;
            EXPECT_NE(view->key, 42u);
        } else {
            EXPECT_FALSE(view) << "byte " << at;
        }
    }
}

TEST(CacheEntry, PlanesThatDoNotAddUpAreNotWritten) {
    std::vector<uint8_t> four(4);
    // The first case needs 2 * 1 * 4 = 8 bytes and has four. The last claims 2^20 * 2^10 * 16 =
    // 2^34 bytes, a product that would wrap to 0 in 32 bits.
    const struct {
        const char* what;
        CachePlane plane;
    } cases[] = {
        {"bytes short of the size", {2, 1, 4, four}},
        {"no width", {0, 1, 4, {}}},
        {"no item bytes", {4, 1, 0, four}},
        {"items too large", {1, 1, eng::kCacheItemBytesLimit + 1, four}},
        {"larger than an entry may be", {1u << 20, 1u << 10, 16, four}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(eng::encodeCacheEntry(1, std::span(&c.plane, 1)).empty()) << c.what;
    }
    // Each of these planes is valid by itself (1 * 1 * 4 = 4 bytes), so only their number can
    // cause the refusal.
    const std::vector<CachePlane> tooMany(eng::kCachePlaneLimit + 1, CachePlane{1, 1, 4, four});
    EXPECT_TRUE(eng::encodeCacheEntry(1, tooMany).empty());
}

}  // namespace
