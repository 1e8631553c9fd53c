#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace eng {

// Equal text, for the short names and keys looked up every frame: compared a word at
// a time (the last word overlapping the one before) instead of through memcmp.
inline bool sameText(std::string_view a, std::string_view b) {
    const size_t n = a.size();
    if (n != b.size()) return false;
    const char* x = a.data();
    const char* y = b.data();
    auto same = [](const char* p, const char* q, auto word) {
        decltype(word) u;
        decltype(word) v;
        std::memcpy(&u, p, sizeof(u));
        std::memcpy(&v, q, sizeof(v));
        return u == v;
    };
    if (n >= 8) {
        for (size_t i = 0; i + 8 < n; i += 8) {
            if (!same(x + i, y + i, uint64_t{})) return false;
        }
        return same(x + n - 8, y + n - 8, uint64_t{});
    }
    if (n >= 4) return same(x, y, uint32_t{}) && same(x + n - 4, y + n - 4, uint32_t{});
    for (size_t i = 0; i < n; ++i) {
        if (x[i] != y[i]) return false;
    }
    return true;
}

}  // namespace eng
