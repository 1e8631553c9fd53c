/*
 * Makes text printable on one line by cutting it first and then escaping control bytes, so the
 * result can be longer than the limit.
 */
#include "engine/log/log_text.h"

namespace eng {

std::string shownText(std::string_view text, std::size_t limit) {
    const bool cut = text.size() > limit;
    const std::string_view shown = cut ? text.substr(0, limit) : text;
    std::string out;
    out.reserve(shown.size());
    for (const char c : shown) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and fail the test
        // below.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\x";
            // High digit first: byte 0x1b becomes \x1b.
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        }
    }
    if (cut) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

}  // namespace eng
