#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/balance/attempt_row.h"
#include "app/command_line.h"

namespace app::balance {

// What one seed played: its attempts in order, and why it stopped early, if it did.
struct SeedRun {
    uint64_t seed = 0;
    std::vector<AttemptRow> rows;
    std::string failure;  // the game misbehaved (the bot's reason)
    bool stuck = false;   // it lost one level kMostAttempts times
};

// Attempts at one level before a seed's run stops as stuck.
inline constexpr int kMostAttempts = 30;

// Plays one seed from a fresh install until level `options.levels` is won: its own
// game instance on an in-memory store, the bot's player model seeded with the seed.
SeedRun playSeed(const AppOptions& options, uint64_t seed);

// Plays every seed of the request on `jobs` threads, each seed on its own game
// instance; the instances share nothing they change, so the runs are the same
// whatever the number of threads. In seed order.
std::vector<SeedRun> playSeeds(const AppOptions& options, int jobs);

}  // namespace app::balance
