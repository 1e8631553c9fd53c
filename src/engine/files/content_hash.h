#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace eng {

// A 64-bit digest built from a stream of values, for naming generated content by
// what it was made from (cache keys). Values are taken by their bytes, so a float
// that changes in its last bit gives another key. Not for security.
class ContentHash {
public:
    explicit ContentHash(uint64_t seed = 0) : state_(kOffset ^ seed) {}

    ContentHash& bytes(const void* data, std::size_t size);
    ContentHash& u64(uint64_t v) { return bytes(&v, sizeof v); }
    ContentHash& i32(int32_t v) { return bytes(&v, sizeof v); }
    ContentHash& f32(float v) { return bytes(&v, sizeof v); }
    ContentHash& f64(double v) { return bytes(&v, sizeof v); }
    // The text and its length, so "ab","c" and "a","bc" differ.
    ContentHash& text(std::string_view s) {
        u64(s.size());
        return bytes(s.data(), s.size());
    }

    uint64_t value() const;

private:
    static constexpr uint64_t kOffset = 0xcbf29ce484222325ull;
    uint64_t state_;
};

// A fast 64-bit checksum of a block (a word at a time), for telling a damaged
// file from a whole one.
uint64_t blockChecksum(std::span<const uint8_t> data);

}  // namespace eng
