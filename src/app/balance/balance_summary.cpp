/*
 * Condenses the attempts of many seeds into one set of figures per level, then picks out the
 * levels that break the intended curve. summarise gathers rows in a map keyed by level, so its
 * result comes out in ascending level order; findBreaks depends on that order when it walks the
 * list from the back. Win rate and fight time are taken over attempts, retries and coins over
 * seeds, with one value from each seed that played the level.
 */
#include "app/balance/balance_summary.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "game/core/number_format.h"

namespace app::balance {

namespace {

// Sorts its own copy, so the caller's order stays as it was. With an even count it returns the
// upper of the two middle values, not their mean: {1, 2, 3, 4} gives values[2], which is 3. Empty
// input gives zero.
template <typename T>
T median(std::vector<T> values) {
    if (values.empty()) return T{};
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::string joined(const std::vector<int>& levels) {
    std::string out;
    for (int l : levels) {
        if (!out.empty()) out += ", ";
        out += std::to_string(l);
    }
    return out.empty() ? "none" : out;
}

}  // namespace

std::vector<LevelSummary> summarise(const std::vector<SeedRun>& runs) {
    struct Gathered {
        std::string kind;
        int attempts = 0, wins = 0, maxRetries = 0, retriesTotal = 0;
        std::vector<double> seconds;
        std::vector<int64_t> coins;  // one per seed
    };
    std::map<int, Gathered> by;
    for (const SeedRun& run : runs) {
        // Rows are in playing order, so the last write per level leaves the seed's final attempt,
        // whose retries already counts the losses before it. A seed that loses twice and then wins
        // adds 3 attempts, 1 win, 2 retries and one coin value.
        std::map<int, const AttemptRow*> lastOfSeed;
        for (const AttemptRow& r : run.rows) {
            if (r.kind == "duel") continue;
            Gathered& g = by[r.level];
            g.kind = r.kind;
            ++g.attempts;
            g.wins += r.won ? 1 : 0;
            g.seconds.push_back(r.fightSeconds);
            lastOfSeed[r.level] = &r;
        }
        for (const auto& [level, r] : lastOfSeed) {
            Gathered& g = by[level];
            const int retries = r->retries;  // losses before the last attempt
            g.retriesTotal += retries;
            g.maxRetries = std::max(g.maxRetries, retries);
            g.coins.push_back(r->coinsAfter);
        }
    }
    std::vector<LevelSummary> out;
    for (const auto& [level, g] : by) {
        LevelSummary s;
        s.level = level;
        s.kind = g.kind;
        s.seeds = static_cast<int>(g.coins.size());
        s.attempts = g.attempts;
        s.wins = g.wins;
        s.winRate = g.attempts > 0 ? static_cast<double>(g.wins) / g.attempts : 0.0;
        s.meanRetries = s.seeds > 0 ? static_cast<double>(g.retriesTotal) / s.seeds : 0.0;
        s.maxRetries = g.maxRetries;
        s.medianSeconds = median(g.seconds);
        s.maxSeconds = g.seconds.empty() ? 0.0 : *std::max_element(g.seconds.begin(), g.seconds.end());
        s.medianCoins = median(g.coins);
        out.push_back(s);
    }
    return out;
}

CurveBreaks findBreaks(const std::vector<LevelSummary>& levels) {
    CurveBreaks b;
    for (const LevelSummary& s : levels) {
        // Both limits are strict: a win rate of exactly 50 % is not hard, and 3 retries are still
        // accepted.
        if (s.winRate < 0.5) b.hardLevels.push_back(s.level);
        if (s.maxRetries > 3) b.overThreeRetries.push_back(s.level);
    }
    // Walks from the last level towards the first and stops at the first one with a loss: for
    // levels 1 to 5 with losses only at 3, the result is 4.
    for (auto it = levels.rbegin(); it != levels.rend() && it->wins == it->attempts; ++it) b.neverLostFrom = it->level;
    return b;
}

void printSummary(const std::vector<LevelSummary>& levels, const CurveBreaks& breaks, std::ostream& out) {
    out << "level  kind    seeds  win rate  retries mean/max  fight s median/max  coins (median)\n";
    for (const LevelSummary& s : levels) {
        char line[160];
        std::snprintf(line, sizeof line, "%5d  %-6s  %5d  %7.0f%%  %7.2f / %-6d  %8.1f / %-8.1f  %s\n", s.level,
                      s.kind.c_str(), s.seeds, s.winRate * 100.0, s.meanRetries, s.maxRetries, s.medianSeconds,
                      s.maxSeconds, game::FormatNumber(s.medianCoins).c_str());
        out << line;
    }
    out << "win rate below 50 %: " << joined(breaks.hardLevels) << '\n';
    out << "more than 3 retries at some seed: " << joined(breaks.overThreeRetries) << '\n';
    if (breaks.neverLostFrom > 0) {
        out << "no loss from level " << breaks.neverLostFrom << " to the end of the range\n";
    } else {
        out << "the last level of the range was lost at some seed\n";
    }
}

}  // namespace app::balance
