#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "app/balance/seed_runs.h"

namespace app::balance {

// One level over every seed that reached it (duels left out).
struct LevelSummary {
    int level = 0;
    std::string kind;
    int seeds = 0;  // seeds that played it
    int attempts = 0;
    int wins = 0;
    double winRate = 0.0;      // wins / attempts
    double meanRetries = 0.0;  // losses before the win, per seed that played it
    int maxRetries = 0;
    double medianSeconds = 0.0;  // of the fights, all attempts
    double maxSeconds = 0.0;
    int64_t medianCoins = 0;  // the wallet after the seed's last attempt at it
};

struct CurveBreaks {
    std::vector<int> hardLevels;        // a win rate below 50 %
    int neverLostFrom = 0;              // from this level to the end no attempt is lost (0: a loss at the end)
    std::vector<int> overThreeRetries;  // some seed needed more than three retries
};

std::vector<LevelSummary> summarise(const std::vector<SeedRun>& runs);
CurveBreaks findBreaks(const std::vector<LevelSummary>& levels);

// The table and the breaks, as the balance command prints them.
void printSummary(const std::vector<LevelSummary>& levels, const CurveBreaks& breaks, std::ostream& out);

}  // namespace app::balance
