#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace eng {

// One block of a cache entry: `width` x `height` items of `itemBytes` bytes each
// (a picture's pixels, a clip's sample frames), seen in memory that someone else owns.
struct CachePlane {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t itemBytes = 0;
    std::span<const uint8_t> data;  // width * height * itemBytes bytes
};

// An entry as read back: the key it was made for and its planes, pointing into the
// bytes it was decoded from.
struct CacheEntryView {
    uint64_t key = 0;
    std::vector<CachePlane> planes;
};

// What an entry may hold; anything larger is not read or written.
inline constexpr std::size_t kCacheEntryLimit = std::size_t{64} << 20;
inline constexpr uint32_t kCachePlaneLimit = 16;
inline constexpr uint32_t kCacheItemBytesLimit = 16;

// The entry as file bytes: a header (magic, format version, plane count, key, a
// checksum of the rest), the plane table, then the planes' bytes. Empty when the
// planes break the limits above or a plane's bytes do not match its size.
std::vector<uint8_t> encodeCacheEntry(uint64_t key, std::span<const CachePlane> planes);

// Nothing unless `bytes` are exactly one whole entry: the magic and version, every
// size within the limits and adding up to the length, and the checksum matching.
std::optional<CacheEntryView> decodeCacheEntry(std::span<const uint8_t> bytes);

}  // namespace eng
