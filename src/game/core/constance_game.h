#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace game {

// Values that live for the whole run of the game and are never saved: they carry
// a duel's set-up and a level's earnings from one load of the game scene to the next.
struct ConstanceGame {
    static constexpr int NUMBER_PLAYER = 10;  // hero levels; the top level index is 9

    bool IS_MODE_PVP = false;
    std::string NAME_PLAYER_1;
    int64_t COIN_GET_IN_LEVEL = 0;
    // Written once from the analytics service's completion callback, read elsewhere.
    std::atomic<bool> IS_COMPLETE_ANALYTICS{false};
};

}  // namespace game
