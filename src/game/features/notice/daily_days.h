#pragma once

#include <cstdint>
#include <optional>

namespace eng {
class Engine;
}

namespace game {

// The four days of the daily gift and what each pays: 1 -> 1000, 2 -> 5000,
// 3 -> 10000, 4 -> 50000.
inline constexpr int kDailyDays = 4;
// Nothing for a day outside 1-4.
std::optional<int64_t> dailyGiftCoins(int day);

// The two saved day keys: the day whose gift is current ("IndexDayGift",
// default 1; 5 once the run has ended) and the last day claimed
// ("CheckDaNhanGiftDay", default 0).
struct DailyDayKeys {
    int indexDayGift = 1;
    int claimedDay = 0;
};

// The lowest and highest value a day key can hold.
inline constexpr int kLowestDayKey = 0;
inline constexpr int kHighestDayKey = 5;

// Reads both keys. A key outside kLowestDayKey-kHighestDayKey is damaged: the
// run counts as ended (nothing returned, so no day is offered and no rule
// advances a day) and the first time this run reads it one error line names it.
// Nothing is written back.
std::optional<DailyDayKeys> readDailyDayKeys(const eng::Engine& engine);

}  // namespace game
