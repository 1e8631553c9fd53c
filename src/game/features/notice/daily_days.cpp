/*
 * Holds the payout table of the daily gift and reads the two saved day keys as a pair, so a caller
 * gets either two values in range or nothing.
 */
#include "game/features/notice/daily_days.h"

#include <array>
#include <string>

#include "engine/settings/settings_store.h"
#include "game/core/game_context.h"
#include "game/core/saved_keys.h"
#include "game/core/saved_values.h"

namespace game {

namespace {

constexpr std::array<int64_t, kDailyDays> kGiftByDay = {1000, 5000, 10000, 50000};

bool inRange(int value) { return value >= kLowestDayKey && value <= kHighestDayKey; }

}  // namespace

std::optional<int64_t> dailyGiftCoins(int day) {
    // Day 5, the value held after the last gift, has no payout.
    if (day < 1 || day > kDailyDays) return std::nullopt;
    // Days count from 1, the table from 0: day 3 reads entry 2, 10000.
    return kGiftByDay[static_cast<size_t>(day - 1)];
}

std::optional<DailyDayKeys> readDailyDayKeys(const eng::Engine& engine) {
    const eng::SettingsStore& prefs = prefsOf(engine);
    const DailyDayKeys read{prefs.getInt(keys::kIndexDayGift, 1), prefs.getInt(keys::kCheckDaNhanGiftDay, 0)};
    // One bad key rejects the pair: 2 with 9 returns nothing.
    if (inRange(read.indexDayGift) && inRange(read.claimedDay)) return read;
    const std::string values = std::string(keys::kIndexDayGift) + " " + std::to_string(read.indexDayGift) + ", " +
                               keys::kCheckDaNhanGiftDay + " " + std::to_string(read.claimedDay);
    reportBadSavedValue(engine, values,
                        "Daily gift: saved days out of range (" + values + "); no day is offered this run");
    return std::nullopt;
}

}  // namespace game
