#pragma once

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

}  // namespace app::autoplay
