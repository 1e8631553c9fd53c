/*
 * Turns the scene into a BoardView: heroes come from objects tagged "Player" whose names parse,
 * and the grid from objects named "Ground (column,row)". Both readers gather the cells and hand
 * them to viewOver, which matches heroes to cells by position; they differ only in whether a cell
 * is looked up afresh or kept from an earlier read. The BoardView queries work on that snapshot
 * alone, so a view must be read again after the board changes.
 */
#include "app/autoplay/board_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace app::autoplay {

namespace {

// A hero belongs to a cell when it is less than half of this, 0.55, away from it on both x and z;
// height is ignored.
constexpr float kCellSpacing = 1.1f;

// sscanf stops at the first character after the digits, so a suffix such as "(Clone)" does no
// harm. Column and row stay -1 until viewOver finds the cell.
std::optional<SeenHero> parseHeroName(const std::string& name) {
    for (const char* kind : {"Near", "Far", "Phep"}) {
        const std::string prefix = std::string("Player") + kind + "_";
        if (name.rfind(prefix, 0) != 0) continue;
        int level = -1;
        if (std::sscanf(name.c_str() + prefix.size(), "%d", &level) != 1 || level < 0 || level > 9) return std::nullopt;
        return SeenHero{kind, level, -1, -1};
    }
    return std::nullopt;
}

constexpr int kColumns = 5;
constexpr int kRows = 3;

// The names are built once, on the first call, so the returned reference stays valid. The index
// runs column by column: (2,1) is at 2 * 3 + 1 = 7. Nothing checks the range, so callers must stay
// within the grid.
const std::string& cellName(int column, int row) {
    static const std::array<std::string, kColumns* kRows> names = [] {
        std::array<std::string, kColumns * kRows> list;
        for (int c = 0; c < kColumns; ++c) {
            for (int r = 0; r < kRows; ++r) {
                list[static_cast<size_t>(c * kRows + r)] =
                    "Ground (" + std::to_string(c) + "," + std::to_string(r) + ")";
            }
        }
        return list;
    }();
    return names[static_cast<size_t>(column * kRows + row)];
}

struct CellSpot {
    int column, row;
    glm::vec3 at;
    bool taken = false;
};

// The board seen over the cells found (column by column, row by row).
BoardView viewOver(const eng::Engine& engine, std::vector<CellSpot>& cells) {
    BoardView view;
    for (const eng::ObjectRef& ref : engine.findAllWithTag("Player")) {
        std::optional<SeenHero> hero = parseHeroName(ref->name());
        if (!hero) continue;
        const glm::vec3 p = ref->position();
        for (CellSpot& cell : cells) {
            if (std::abs(cell.at.x - p.x) < kCellSpacing / 2 && std::abs(cell.at.z - p.z) < kCellSpacing / 2) {
                hero->column = cell.column;
                hero->row = cell.row;
                cell.taken = true;
            }
        }
        // A hero that lies over no cell still has column -1 and is left out of the view.
        if (hero->column >= 0) view.heroes.push_back(*hero);
    }
    for (const CellSpot& cell : cells) {
        if (!cell.taken) view.freeCells.emplace_back(cell.column, cell.row);
    }
    return view;
}

}  // namespace

BoardView readBoard(const eng::Engine& engine) {
    std::vector<CellSpot> cells;
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            eng::ObjectRef cell = engine.find(cellName(c, r));
            if (cell) cells.push_back({c, r, cell->position()});
        }
    }
    return viewOver(engine, cells);
}

BoardView BoardReader::read(const eng::Engine& engine) {
    // A new scene load drops every kept cell; haveLoad_ forces this on the first read, whatever
    // the load count is.
    if (!haveLoad_ || sceneLoad_ != engine.sceneLoadCount()) {
        cells_.fill(eng::ObjectRef());
        sceneLoad_ = engine.sceneLoadCount();
        haveLoad_ = true;
    }
    std::vector<CellSpot> cells;
    cells.reserve(cells_.size());
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            const std::string& name = cellName(c, r);
            eng::ObjectRef& kept = cells_[static_cast<size_t>(c * kRows + r)];
            const eng::SceneObject* o = kept.get();
            if (o == nullptr || !o->activeInHierarchy() || o->name() != name) {
                kept = engine.find(name);
                o = kept.get();
            }
            // A cell that was not found is neither free nor able to hold a hero; its slot stays
            // empty, so the next read looks it up again.
            if (o != nullptr) cells.push_back({c, r, o->position()});
        }
    }
    return viewOver(engine, cells);
}

std::vector<std::pair<SeenHero, SeenHero>> BoardView::mergePairs() const {
    std::vector<std::pair<SeenHero, SeenHero>> pairs;
    // Starts above every level, so the first pair found is accepted.
    int lowest = 10;
    for (size_t i = 0; i < heroes.size(); ++i) {
        for (size_t j = i + 1; j < heroes.size(); ++j) {
            const SeenHero& a = heroes[i];
            const SeenHero& b = heroes[j];
            // Level 9 is the top and does not merge. With heroes of levels 3, 3, 1, 1 the pair of
            // 3s is stored first, then the pair of 1s lowers the limit and clears it. Three equal
            // heroes give three overlapping pairs, so one merge makes the others stale.
            if (a.kind != b.kind || a.level != b.level || a.level >= 9 || a.level > lowest) continue;
            if (a.level < lowest) {
                lowest = a.level;
                pairs.clear();
            }
            // Keep the one nearer the front; bring the other to it.
            pairs.push_back(a.row >= b.row ? std::make_pair(a, b) : std::make_pair(b, a));
        }
    }
    return pairs;
}

std::optional<std::pair<SeenHero, SeenHero>> BoardView::mergePair() const {
    auto pairs = mergePairs();
    if (pairs.empty()) return std::nullopt;
    return pairs.front();
}

int BoardView::bestLevel() const {
    int best = -1;
    for (const SeenHero& h : heroes) best = std::max(best, h.level);
    return best;
}

int BoardView::count(const std::string& kind) const {
    return static_cast<int>(std::count_if(heroes.begin(), heroes.end(), [&](const SeenHero& h) { return h.kind == kind; }));
}

}  // namespace app::autoplay
