#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace app::autoplay {

// The habits of one simulated player, so that seeds play different games. Every
// choice stays within sensible play: the bot still recruits what it wants and can
// afford, makes every merge it finds before the fight and never leaves the board
// half used. Draws come from the model's own generator, seeded from the run's seed
// but apart from the game's, so the game's draws are the same whatever the model does.
class PlayerModel {
public:
    // Habits that belong to the player: drawn once from the seed.
    struct Style {
        float meleeShare = 0.5f;      // the part of the board it wants to be warriors
        float mageShare = 0.5f;       // of the ranged heroes, the part it wants to be mages
        float arrangeChance = 1.0f;   // how often a level starts with warriors moved forward
        float buyFirstChance = 0.0f;  // how often it recruits before merging
        float saveChance = 0.0f;      // how often it keeps coins back on a level
    };
    // What it does on one level: drawn at the start of each level.
    struct LevelHabits {
        bool arrange = true;       // moves warriors to the front row and ranged heroes back
        bool buyFirst = false;     // recruits while it can pay, and merges only then
        float reserve = 0.0f;      // the part of the wallet it does not spend on this level
        int fightDelayFrames = 0;  // frames it looks at the board before pressing Fight
    };

    explicit PlayerModel(uint64_t seed);

    // Draws the habits of the next level.
    void startLevel();
    const Style& style() const { return style_; }
    const LevelHabits& level() const { return level_; }

    // The kinds it wants to recruit, most wanted first ("Near", "Far", "Phep"), given
    // the board's counts: the kind furthest below its wanted share leads.
    std::vector<std::string> recruitOrder(int near, int far, int phep);
    // One of `count` equal choices (merges of the same level, free cells of a row).
    size_t pick(size_t count);

private:
    eng::Random random_;
    Style style_;
    LevelHabits level_;
};

}  // namespace app::autoplay
