#pragma once

#include <cstdint>
#include <string>

namespace app::balance {

// One attempt of one seed at one level: a row of the balance CSV.
struct AttemptRow {
    uint64_t seed = 0;
    int level = 0;     // displayed level number
    std::string kind;  // "normal", "boss", "coins" or "duel"
    bool won = false;
    double fightSeconds = 0.0;  // game seconds from Fight to the result
    int64_t coinsBefore = 0;
    int64_t coinsAfter = 0;
    int heroes = 0;     // on the board at Fight
    int bestLevel = 0;  // displayed level of the best hero at Fight, 0 for an empty board
    int retries = 0;    // attempts at this level lost before this one
    int videosOffered = 0;
    int videosDeclined = 0;
};

}  // namespace app::balance
