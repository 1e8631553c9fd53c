/*
 * Lets the autoplay bot play the game seed by seed and records a row for each attempt it
 * completes. playSeeds shares the seeds out among threads through a counter; playSeed builds a
 * session of its own and loops until the goal level is won, the bot fails or one level is lost too
 * often. Each run is stored at its seed's index, so thread timing does not affect the order.
 */
#include "app/balance/seed_runs.h"

#include <atomic>
#include <sstream>
#include <thread>

#include "app/autoplay/autoplay_bot.h"
#include "app/session.h"
#include "engine/log/log.h"

namespace app::balance {

SeedRun playSeed(const AppOptions& options, uint64_t seed) {
    SeedRun run;
    run.seed = seed;
    AppOptions one = options;
    one.mode = RunMode::Balance;
    one.seed = seed;
    one.noAds = false;
    // Declared before the session that uses it, so it is destroyed after it.
    eng::Log log;  // each game instance has its own log, kept in memory
    log.setEchoToStderr(false);
    Session session(one, {}, log);
    session.start();
    session.engine().runFrame();
    std::ostringstream ignored;
    autoplay::AutoplayBot bot(session.engine(), ignored, {options.balance.duels, options.balance.videos, seed});
    if (!bot.begin()) {
        run.failure = bot.failure();
        return run;
    }
    int retries = 0;
    int lastLevel = 0;
    for (;;) {
        autoplay::LevelResult result;
        const bool ok = bot.playLevel(result);
        // With level number 0 there is no attempt to record, only the bot's reason.
        if (result.levelNumber == 0) {
            run.failure = bot.failure();
            break;
        }
        if (result.levelNumber != lastLevel) retries = 0;
        lastLevel = result.levelNumber;
        AttemptRow row;
        row.seed = seed;
        row.level = result.levelNumber;
        row.kind = result.kind;
        row.won = result.won;
        row.fightSeconds = result.fightSeconds;
        row.coinsBefore = result.coinsBefore;
        row.coinsAfter = result.coinsAfter;
        row.heroes = result.heroes;
        row.bestLevel = result.bestLevel + 1;
        row.retries = retries;
        row.videosOffered = result.videosOffered;
        row.videosDeclined = result.videosDeclined;
        if (ok) run.rows.push_back(row);
        if (!ok) {
            run.failure = bot.failure();
            break;
        }
        if (result.kind == "duel") continue;  // a duel leaves the level where it was
        if (result.won && result.levelNumber >= options.balance.levels) break;
        // The row was stored before this increment, so a seed that gets stuck has 30 lost rows at
        // the level, with retries from 0 to 29.
        if (!result.won && ++retries >= kMostAttempts) {
            run.stuck = true;
            break;
        }
    }
    return run;
}

std::vector<SeedRun> playSeeds(const AppOptions& options, int jobs) {
    const uint64_t first = options.balance.firstSeed, last = options.balance.lastSeed;
    // Needs first <= last. Seeds 5 to 8 give four slots, and index 2 plays seed 7.
    std::vector<SeedRun> runs(static_cast<size_t>(last - first + 1));
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i = next++; i < runs.size(); i = next++) runs[i] = playSeed(options, first + i);
    };
    std::vector<std::thread> threads;
    // More threads than seeds would find nothing to do; the calling thread is one of the count.
    const size_t count = std::min(runs.size(), static_cast<size_t>(std::max(jobs, 1)));
    for (size_t t = 1; t < count; ++t) threads.emplace_back(worker);
    worker();
    for (std::thread& t : threads) t.join();
    return runs;
}

}  // namespace app::balance
