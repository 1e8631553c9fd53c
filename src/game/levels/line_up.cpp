/*
 * Parses line-up rows into groups and collects the unreadable ones for the caller to report, so
 * one bad group does not lose the rest.
 */
#include "game/levels/line_up.h"

#include <charconv>

namespace game {

namespace {

// Keeps empty pieces, so "1,,n" yields three fields and the empty one then fails readInt.
std::vector<std::string_view> split(std::string_view text, char sep) {
    std::vector<std::string_view> out;
    size_t begin = 0;
    while (true) {
        const size_t end = text.find(sep, begin);
        out.push_back(text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
        if (end == std::string_view::npos) break;
        begin = end + 1;
    }
    return out;
}

bool readInt(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole text must be consumed: "3" passes, "3x" and " 3" do not.
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

ParsedLineUp parseLineUp(std::string_view row, int fieldsNeeded) {
    ParsedLineUp parsed;
    if (row.empty()) return parsed;
    for (std::string_view group : split(row, '|')) {
        if (group.empty()) continue;
        const std::vector<std::string_view> fields = split(group, ',');
        LineUpGroup g;
        // The separate test for two fields keeps fields[1] in range whatever fieldsNeeded is.
        if (static_cast<int>(fields.size()) < fieldsNeeded || fields.size() < 2 || !readInt(fields[0], g.count) ||
            !readInt(fields[1], g.level)) {
            parsed.rejected.emplace_back(group);
            continue;
        }
        if (fields.size() >= 3) g.kind = std::string(fields[2]);
        parsed.groups.push_back(std::move(g));
    }
    return parsed;
}

}  // namespace game
