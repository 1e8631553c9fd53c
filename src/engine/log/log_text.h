#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// Saved or outside text as a log line or a listing may show it: control bytes
// (below 0x20, and 0x7f) are written as \n, \r, \t or \xNN, so a value cannot
// forge a line of its own or reach the terminal as an escape sequence; text longer
// than `limit` bytes is cut to its first `limit` bytes followed by
// "... (N bytes)". Printable text within the limit comes back unchanged.
inline constexpr std::size_t kShownTextLimit = 80;
// For file paths and lines holding them, which are long but never huge.
inline constexpr std::size_t kShownPathLimit = 4096;
std::string shownText(std::string_view text, std::size_t limit = kShownTextLimit);

}  // namespace eng
