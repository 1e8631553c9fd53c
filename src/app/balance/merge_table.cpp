/*
 * Measures by simulated fights whether a merged hero beats the pair it replaces, and how the three
 * kinds fare against each other. fightMergeTable first lists each placement as a Fight that points
 * to the MatchUp it counts towards; worker threads then draw fights from that list through a
 * shared counter, each in its own Arena. Outcomes are stored by fight index and added up only
 * after the threads have joined, so the tables need no lock.
 */
#include "app/balance/merge_table.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "app/session.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/settings/settings_store.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/hero_kinds.h"
#include "game/core/scene_names.h"
#include "game/levels/enemy_spawn.h"
#include "game/scenes/game_setup.h"
#include "game/scenes/tuning.h"

namespace app::balance {

namespace {

constexpr double kFightLimit = 120.0;  // game seconds
constexpr int kColumns = 5, kRows = 3;
constexpr int kFirstLevelIndex = 0;  // a plain level: no boss, no tutorial, no skills

// Both are zero-based indexes; the printed tables show level 0 as 1.
struct Unit {
    int kind;
    int level;
};

// One fight: the player's heroes on the given cells, the enemies on markers 0, 1, ...
struct Fight {
    // Runs parallel to heroes: entry i is the cell of hero i, so it must be at least as long.
    std::vector<std::pair<int, int>> cells;  // (column, row) of each player hero
    std::vector<Unit> heroes;
    std::vector<Unit> enemies;
    // Where its outcome is counted, and whether the player's side is the one counted.
    MatchUp* into = nullptr;
    bool playerSideCounted = true;
};

// A game instance booted past the first-run tutorials, for fight after fight.
class Arena {
public:
    Arena(const std::filesystem::path& assetsDir, const std::filesystem::path& tuningDir) {
        log_.setEchoToStderr(false);
        store_ = eng::SettingsStore::openInMemory(log_);
        engine_ = std::make_unique<eng::Engine>(eng::EngineConfig{}, log_, store_.get());
        game::setUpGame(*engine_, context_, tuning_, assetsDir);
        if (!tuningDir.empty()) tuning_.load(tuningDir, log_);
    }
    // The engine works with the log and the store, so it is destroyed before them, whatever order
    // the members are declared in.
    ~Arena() { engine_.reset(); }

    // 1 when the player's side won, -1 when it lost, 0 when the fight ran out of time.
    int fight(const Fight& f) {
        // The line-up as text: column, row, kind word and level index split by commas, and heroes
        // split by underscores.
        std::string board;
        for (size_t i = 0; i < f.heroes.size(); ++i) {
            if (!board.empty()) board += "_";
            board += std::to_string(f.cells[i].first) + "," + std::to_string(f.cells[i].second) + "," +
                     game::kHeroKinds[static_cast<size_t>(f.heroes[i].kind)].word + "," +
                     std::to_string(f.heroes[i].level);
        }
        // Stored before the scene is loaded, and again for each fight, because the arena's fights
        // share one store and an earlier one may have left other values in it.
        store_->setInt("FirstGame", 1);
        store_->setInt("Tutorial", 1);
        store_->setInt("TutorialSkill", 1);
        store_->setInt("level", kFirstLevelIndex);
        store_->setString("ListContainerPlayer", board);
        engine_->loadSceneNow(game::kSceneGame);
        engine_->runFrames(2);
        game::GameManager& gm = *context_.gameManager.get();
        // The level's own line-up gives way to the match-up's.
        for (const eng::ObjectRef& e : gm.listAllEnemy) engine_->destroy(e);
        gm.listAllEnemy.clear();
        for (size_t i = 0; i < f.enemies.size(); ++i) {
            const auto kind = static_cast<game::TYPE_PLAYER>(f.enemies[i].kind);
            const auto at = game::markerPoint(gm, static_cast<int>(i), game::kEnemyHeroHeight, "merge table");
            // Without a marker point the fight is given up with 0, which the tally treats like a
            // time-out: one more fight and a win for nobody.
            if (!at) return 0;
            game::placeEnemyUnit(gm, gm.heroTemplate(kind, f.enemies[i].level), *at, "Enemy" + std::to_string(i), kind,
                                 f.enemies[i].level, true);
        }
        engine_->runFrame();
        gm.PressFight();
        // The limit runs in game time from the start of the fight. The end flags and the clock are
        // looked at once every ten frames, so a fight can run slightly past the limit.
        const double start = engine_->time().time();
        while (!gm.isWinGame && !gm.isLoseGame && engine_->time().time() - start < kFightLimit) engine_->runFrames(10);
        return gm.isWinGame ? 1 : gm.isLoseGame ? -1 : 0;
    }

private:
    eng::Log log_;
    std::unique_ptr<eng::SettingsStore> store_;
    game::GameContext context_;
    game::Tuning tuning_;
    std::unique_ptr<eng::Engine> engine_;
};

std::vector<std::pair<int, int>> allCells() {
    std::vector<std::pair<int, int>> out;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) out.emplace_back(c, r);
    }
    return out;
}

// `one` alone on each cell against `two` on the markers, and `two` on each pair of
// cells against `one` on a marker; counted for `one`.
void addBothWays(std::vector<Fight>& fights, Unit one, std::vector<Unit> others, MatchUp* into) {
    // There are 15 cells, so a single opponent gives 15 + 15 = 30 fights. A pair gives 15 + 105 =
    // 120, since two cells out of 15 can be chosen in 105 ways.
    const auto cells = allCells();
    for (const auto& cell : cells) fights.push_back({{cell}, {one}, others, into, true});
    if (others.size() == 1) {
        for (const auto& cell : cells) fights.push_back({{cell}, others, {one}, into, false});
        return;
    }
    // b starts after a, so each pair of cells is fought once; the callers pass two equal heroes,
    // and swapping them would only repeat a placement.
    for (size_t a = 0; a < cells.size(); ++a) {
        for (size_t b = a + 1; b < cells.size(); ++b)
            fights.push_back({{cells[a], cells[b]}, others, {one}, into, false});
    }
}

}  // namespace

MergeTable fightMergeTable(const AppOptions& options, int jobs) {
    MergeTable table;
    std::vector<Fight> fights;
    for (int kind = 0; kind < 3; ++kind) {
        // The pointer leads into the local table, whose fixed arrays stay in place until the tally
        // below is done.
        for (int n = 0; n < 9; ++n) addBothWays(fights, {kind, n + 1}, {{kind, n}, {kind, n}}, &table.merged[kind][n]);
    }
    for (int level = 0; level < 10; ++level) {
        for (int a = 0; a < 3; ++a) {
            for (int b = 0; b < 3; ++b) {
                if (a != b) addBothWays(fights, {a, level}, {{b, level}}, &table.kinds[level][a][b]);
            }
        }
    }
    std::vector<int> outcome(fights.size(), 0);
    std::atomic<size_t> next{0};
    auto worker = [&] {
        Arena arena(assetsFor(options), options.tuningDir);
        // next++ gives each index to one thread only, so no two threads write the same outcome.
        // The arena is built once per thread and reused for all the fights it draws.
        for (size_t i = next++; i < fights.size(); i = next++) outcome[i] = arena.fight(fights[i]);
    };
    std::vector<std::thread> threads;
    for (int t = 1; t < jobs; ++t) threads.emplace_back(worker);
    worker();
    for (std::thread& t : threads) t.join();
    for (size_t i = 0; i < fights.size(); ++i) {
        // An outcome is seen from the player's side, so when the counted side fought as the enemy,
        // -1 is its win.
        MatchUp& m = *fights[i].into;
        ++m.fights;
        // A fight out of time is nobody's win.
        m.wins += outcome[i] == (fights[i].playerSideCounted ? 1 : -1) ? 1 : 0;
    }
    return table;
}

void printMergeTable(const MergeTable& table, std::ostream& out) {
    const char* names[] = {"melee", "archer", "mage"};
    char cell[32];
    out << "One hero of level n + 1 against two of level n: the merged hero's win rate over every placement\n\n";
    out << "| kind |";
    for (int n = 0; n < 9; ++n) out << ' ' << n + 2 << " vs 2x" << n + 1 << " |";
    out << "\n|---|";
    for (int n = 0; n < 9; ++n) out << "---|";
    out << '\n';
    for (int k = 0; k < 3; ++k) {
        out << "| " << names[k] << " |";
        for (int n = 0; n < 9; ++n) {
            // The unrounded rate is compared, and strictly: of 120 fights, 72 wins make 60 % and
            // get the mark, while 73 show as 61 % without it.
            const double r = table.merged[k][n].rate();
            std::snprintf(cell, sizeof cell, " %.0f %%%s |", r * 100.0, r > kMergeRuleRate ? "" : " !");
            out << cell;
        }
        out << '\n';
    }
    out << "\n(! marks a merge that does not beat its pair clearly, above " << kMergeRuleRate * 100 << " %)\n\n";
    out << "Kind against kind at equal level: the row's win rate against the column\n\n";
    out << "| level | melee vs archer | melee vs mage | archer vs melee | archer vs mage | mage vs melee | mage vs "
           "archer |\n";
    out << "|---|---|---|---|---|---|---|\n";
    for (int level = 0; level < 10; ++level) {
        out << "| " << level + 1 << " |";
        // Skipping a == b yields the pairs in the order of the header's columns, so the two must
        // change together. The rates of a pair and its mirror can add up to less than 100 %, as a
        // timed-out fight is a win for neither.
        for (int a = 0; a < 3; ++a) {
            for (int b = 0; b < 3; ++b) {
                if (a == b) continue;
                std::snprintf(cell, sizeof cell, " %.0f %% |", table.kinds[level][a][b].rate() * 100.0);
                out << cell;
            }
        }
        out << '\n';
    }
}

}  // namespace app::balance
