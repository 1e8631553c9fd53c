#include "game/features/notice/notice_refresh.h"

#include <cstdio>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/settings/settings_store.h"
#include "game/core/game_context.h"
#include "game/core/saved_keys.h"
#include "game/features/notice/claim_moment.h"
#include "game/features/notice/daily_days.h"

namespace game {

namespace {

// The last day of the run on which rule B still moves the day on.
constexpr int kLastDayRuleB = 4;
// Rule A looks at days up to this one.
constexpr int kLastDayRuleA = 7;

void show(eng::ObjectRef badge, bool on) {
    if (badge) badge->setActive(on);
}

std::string formatHours(double hours) {
    char out[48];
    std::snprintf(out, sizeof out, "%.4f", hours);
    return out;
}

}  // namespace

bool applyDayAdvanceRuleA(const eng::Engine& engine) {
    eng::SettingsStore& prefs = prefsOf(engine);
    if (prefs.getString(keys::kDateDaily, "").empty()) return true;
    const std::optional<double> hours = hoursSinceLastClaim(engine);
    if (!hours) return false;
    const std::optional<DailyDayKeys> days = readDailyDayKeys(engine);
    if (!days) return true;
    if (days->indexDayGift >= 1 && days->indexDayGift <= kLastDayRuleA && days->claimedDay == days->indexDayGift &&
        *hours >= 24.0) {
        prefs.setInt(keys::kIndexDayGift, days->indexDayGift + 1);
    }
    return true;
}

void refreshNoticeBadges(const eng::Engine& engine, NoticeHolder holder, const NoticeBadges& badges) {
    eng::SettingsStore& prefs = prefsOf(engine);
    const int turns = prefs.getInt(keys::kNumberTurnSpin, 0);
    engine.log().info("ddddddddddddddddddddddddd" + std::to_string(turns));
    if (holder != NoticeHolder::DailyDayGame && turns >= 0) show(badges.luckySpin, turns >= 1);

    const bool claimSaved = !prefs.getString(keys::kDateDaily, "").empty();
    const int rawDay = prefs.getInt(keys::kIndexDayGift, 1);
    const int rawClaimed = prefs.getInt(keys::kCheckDaNhanGiftDay, 0);
    const std::optional<DailyDayKeys> days = readDailyDayKeys(engine);
    show(badges.daily, days && days->indexDayGift == 1 && days->claimedDay == 0);

    // Rule B: a day claimed 24 hours ago or more offers the next one.
    if (claimSaved) {
        const std::optional<double> hours = hoursSinceLastClaim(engine);
        // Every holder ends its refresh here when the claim moment cannot be read.
        if (!hours) return;
        engine.log().info("hours since the last daily claim: " + formatHours(*hours));
        // A claim moment with no day claimed means a damaged day key: moving on
        // would offer day 1 a second time, so the run stops there.
        if (days && days->claimedDay >= 1 && days->indexDayGift >= 1 && days->indexDayGift <= kLastDayRuleB &&
            *hours >= 24.0) {
            prefs.setInt(keys::kIndexDayGift, days->claimedDay + 1);
            show(badges.daily, true);
        }
    }
    engine.log().info("sss" + std::to_string(rawDay) + std::to_string(turns) + std::to_string(rawClaimed));
}

}  // namespace game
