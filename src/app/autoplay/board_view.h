#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace app::autoplay {

// What a player sees of the board, read from the scene as drawn: each hero's kind
// and level from its model's name ("PlayerFar_3(Clone)" is an archer of the fourth
// level) and the cell under it.
struct SeenHero {
    std::string kind;  // "Near", "Far", "Phep"
    int level = 0;     // level index, 0..9
    int column = -1;
    int row = -1;
};

struct BoardView {
    std::vector<SeenHero> heroes;
    std::vector<std::pair<int, int>> freeCells;  // (column, row)

    // Two heroes that a drop would merge, lowest level first: the first of mergePairs().
    std::optional<std::pair<SeenHero, SeenHero>> mergePair() const;
    // Every pair a drop would merge at the lowest level that has one, each as (the
    // one nearer the front, which stays; the one dragged to it), in board order.
    std::vector<std::pair<SeenHero, SeenHero>> mergePairs() const;
    int bestLevel() const;  // highest level index on the board, -1 when empty
    int count(const std::string& kind) const;
};

BoardView readBoard(const eng::Engine& engine);

// readBoard for a caller that reads the same board many times: it remembers the
// cells it found for the scene load it found them in. A remembered cell is used
// while it still exists, still has its name and is still active; otherwise the
// cell is looked up again, as readBoard does. The grid names each cell once, so
// no other object of that name comes before it.
class BoardReader {
public:
    BoardView read(const eng::Engine& engine);

private:
    static constexpr int kColumns = 5;
    static constexpr int kRows = 3;
    uint64_t sceneLoad_ = 0;
    bool haveLoad_ = false;
    std::array<eng::ObjectRef, kColumns * kRows> cells_;  // column by column, row by row
};

}  // namespace app::autoplay
