/*
 * Packs planes of items into one block of bytes and reads such a block back. Encoding checks every
 * size before writing anything and fills in the checksum last, once the bytes it covers exist.
 * Decoding orders its checks so that each read lies within the input, and returns planes that view
 * the input instead of copying it, so those bytes must outlive the view. Both directions measure
 * planes with the same helper and so agree on which sizes are valid.
 */
#include "engine/files/cache_entry.h"

#include <cstring>

#include "engine/files/content_hash.h"

namespace eng {

namespace {

constexpr uint8_t kMagic[8] = {'M', 'F', 'C', 'A', 'C', 'H', 'E', '\n'};
// Decoding refuses any other number, so a change to the layout needs a new one to keep old entries
// from being misread.
constexpr uint32_t kFormatVersion = 1;
// Magic, version, plane count, key, checksum.
constexpr std::size_t kHeaderBytes = 8 + 4 + 4 + 8 + 8;
constexpr std::size_t kPlaneRowBytes = 4 * 4;  // width, height, item bytes, reserved (0)

// Lowest byte first whatever the machine's own order: 0x01020304 is written as 04 03 02 01.
void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void put64(std::vector<uint8_t>& out, uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
uint32_t get32(const uint8_t* p) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(p[i]) << (8 * i);
    return v;
}
uint64_t get64(const uint8_t* p) {
    // Each byte is widened before the shift; as a plain int it could not be shifted by 32 or more.
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(p[i]) << (8 * i);
    return v;
}

// The plane's byte count, or nothing when its sizes are out of bounds. Computed in
// 64 bits: each factor is below 2^32, and the first product is checked before the next.
std::optional<std::size_t> planeBytes(uint64_t width, uint64_t height, uint64_t itemBytes) {
    if (width == 0 || height == 0 || itemBytes == 0 || itemBytes > kCacheItemBytesLimit) return std::nullopt;
    const uint64_t items = width * height;
    // Past this check items is at most 2^26, and with at most 16 bytes each the next product stays
    // within 2^30.
    if (items > kCacheEntryLimit) return std::nullopt;
    const uint64_t bytes = items * itemBytes;
    if (bytes > kCacheEntryLimit) return std::nullopt;
    return static_cast<std::size_t>(bytes);
}

}  // namespace

std::vector<uint8_t> encodeCacheEntry(uint64_t key, std::span<const CachePlane> planes) {
    if (planes.size() > kCachePlaneLimit) return {};
    std::size_t total = kHeaderBytes + kPlaneRowBytes * planes.size();
    for (const CachePlane& p : planes) {
        const auto bytes = planeBytes(p.width, p.height, p.itemBytes);
        if (!bytes || *bytes != p.data.size()) return {};
        total += *bytes;
        // The header and table count too: one 4096 x 4096 plane of 4-byte items is exactly 64 MiB,
        // passes planeBytes, and is refused here.
        if (total > kCacheEntryLimit) return {};
    }
    std::vector<uint8_t> out;
    out.reserve(total);
    out.insert(out.end(), std::begin(kMagic), std::end(kMagic));
    put32(out, kFormatVersion);
    put32(out, static_cast<uint32_t>(planes.size()));
    put64(out, key);
    // Holding the place with zeros keeps the table at byte 32.
    put64(out, 0);  // the checksum, filled in below
    for (const CachePlane& p : planes) {
        put32(out, p.width);
        put32(out, p.height);
        put32(out, p.itemBytes);
        put32(out, 0);
    }
    // Planes follow in table order with no gaps or stored offsets; the decoder finds each one by
    // adding up the sizes before it.
    for (const CachePlane& p : planes) out.insert(out.end(), p.data.begin(), p.data.end());
    // Covers the table and the planes, not the header, so the key and the checksum field itself
    // are left out.
    const uint64_t sum = blockChecksum(std::span<const uint8_t>(out).subspan(kHeaderBytes));
    for (int i = 0; i < 8; ++i)
        out[kHeaderBytes - 8 + static_cast<std::size_t>(i)] = static_cast<uint8_t>(sum >> (8 * i));
    return out;
}

std::optional<CacheEntryView> decodeCacheEntry(std::span<const uint8_t> bytes) {
    // The fixed header reads below reach up to byte 31, so the length is tested first.
    if (bytes.size() < kHeaderBytes || bytes.size() > kCacheEntryLimit) return std::nullopt;
    const uint8_t* p = bytes.data();
    if (std::memcmp(p, kMagic, sizeof kMagic) != 0 || get32(p + 8) != kFormatVersion) return std::nullopt;
    const uint32_t count = get32(p + 12);
    // Bounds the table to 32 + 16 * 16 = 288 bytes before its size is worked out from a count read
    // from the input.
    if (count > kCachePlaneLimit) return std::nullopt;
    const std::size_t tableEnd = kHeaderBytes + kPlaneRowBytes * count;
    if (bytes.size() < tableEnd) return std::nullopt;
    if (blockChecksum(bytes.subspan(kHeaderBytes)) != get64(p + 24)) return std::nullopt;
    CacheEntryView view;
    view.key = get64(p + 16);
    std::size_t at = tableEnd;
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* row = p + kHeaderBytes + kPlaneRowBytes * i;
        CachePlane plane{get32(row), get32(row + 4), get32(row + 8), {}};
        const auto size = planeBytes(plane.width, plane.height, plane.itemBytes);
        // at does not exceed the input's length, so the subtraction cannot wrap; a plane that
        // claims more than what is left is refused before its span is made.
        if (!size || get32(row + 12) != 0 || *size > bytes.size() - at) return std::nullopt;
        plane.data = bytes.subspan(at, *size);
        at += *size;
        view.planes.push_back(plane);
    }
    // Bytes left over after the last plane make the whole entry invalid.
    if (at != bytes.size()) return std::nullopt;
    return view;
}

}  // namespace eng
