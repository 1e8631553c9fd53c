#pragma once

#include <ostream>
#include <vector>

#include "app/balance/seed_runs.h"

namespace app::balance {

// The header line of the CSV.
inline constexpr const char* kCsvHeader =
    "seed,level,kind,won,fight_seconds,coins_before,coins_after,heroes,best_hero_level,retries,videos_offered,"
    "videos_declined";

// Writes the header and one row per attempt, seed by seed in order. Numbers only and
// fixed words, so nothing needs quoting; seconds with one decimal.
void writeCsv(const std::vector<SeedRun>& runs, std::ostream& out);

}  // namespace app::balance
