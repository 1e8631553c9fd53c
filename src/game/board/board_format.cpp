/*
 * Converts the board and the level lists between vectors and their saved text, in both directions.
 * The parsers cut the text with split, check each piece and put a failing one into rejected with
 * its reason, so one bad entry does not cost the others. The writers check nothing; limits are
 * applied only on reading.
 */
#include "game/board/board_format.h"

#include <algorithm>
#include <charconv>

#include "engine/log/log_text.h"
#include "game/core/hero_kinds.h"

namespace game {

namespace {

constexpr int kTopLevel = 9;

// Empty pieces are kept: "a,,b" gives "a", "" and "b", and empty text gives one empty piece. The
// views point into text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

// Plain decimal digits only, as the game writes them.
bool parseIndex(std::string_view text, int& out) {
    // Nine digits at most, 999999999, fit a 32-bit int, so the conversion below cannot overflow
    // and its result needs no check.
    if (text.empty() || text.size() > 9) return false;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return true;
}

}  // namespace

std::string composeBoard(const std::vector<EntityInfoPlayer>& records) {
    std::string out;
    for (size_t i = 0; i < records.size(); ++i) {
        const EntityInfoPlayer& r = records[i];
        if (i > 0) out += '_';
        out += std::to_string(r.indexColumn) + ',' + std::to_string(r.indexRow) + ',' + heroKind(r.typePlayer).word +
               ',' + std::to_string(r.indexLevel);
    }
    return out;
}

ParsedBoard parseBoard(std::string_view text) {
    ParsedBoard out;
    // Without this, split would return one empty piece and an empty board would report an
    // unreadable record.
    if (text.empty()) return out;
    for (std::string_view part : split(text, '_')) {
        const std::vector<std::string_view> f = split(part, ',');
        EntityInfoPlayer r;
        // The size is tested first so that f[3] exists; fields after the fourth are ignored.
        if (f.size() < 4 || !parseIndex(f[0], r.indexColumn) || !parseIndex(f[1], r.indexRow) ||
            !parseIndex(f[3], r.indexLevel)) {
            out.rejected.push_back("unreadable record \"" + eng::shownText(part) + "\"");
            continue;
        }
        // Upper bounds are enough, since parseIndex accepts no minus sign.
        if (r.indexColumn >= kBoardColumns || r.indexRow >= kBoardRows || r.indexLevel > kTopLevel) {
            out.rejected.push_back("out of range \"" + eng::shownText(part) + "\"");
            continue;
        }
        // Only accepted records occupy a cell, so the first valid one wins and a rejected one
        // blocks nobody.
        const bool taken = std::any_of(out.records.begin(), out.records.end(), [&](const EntityInfoPlayer& o) {
            return o.indexColumn == r.indexColumn && o.indexRow == r.indexRow;
        });
        if (taken) {
            out.rejected.push_back("second record on one cell \"" + eng::shownText(part) + "\"");
            continue;
        }
        r.typePlayer = kindFromWord(f[2]).value_or(TYPE_PLAYER::ATK_NEAR);
        out.records.push_back(r);
    }
    return out;
}

ParsedLevels parseLevelList(std::string_view text) {
    ParsedLevels out;
    if (text.empty()) return out;
    for (std::string_view part : split(text, ',')) {
        int level = 0;
        if (!parseIndex(part, level) || level > kTopLevel) {
            out.rejected.push_back("bad level \"" + eng::shownText(part) + "\"");
            continue;
        }
        // Numbers are compared, not text: in "3,03" the second entry is a repeat.
        if (std::find(out.levels.begin(), out.levels.end(), level) != out.levels.end()) {
            out.rejected.push_back("repeated level " + std::to_string(level));
            continue;
        }
        out.levels.push_back(level);
    }
    return out;
}

std::string composeLevelList(const std::vector<int>& levels) {
    std::string out;
    for (size_t i = 0; i < levels.size(); ++i) {
        if (i > 0) out += ',';
        out += std::to_string(levels[i]);
    }
    return out;
}

}  // namespace game
