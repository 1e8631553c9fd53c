#pragma once

#include "engine/core/object_ref.h"

namespace eng {
class Engine;
}

namespace game {

// The components that hold a copy of the badge refresh; each treats the two
// badges and a failed read of the claim moment in its own way:
//   CheckNotice    spin and daily badge; an unreadable claim moment stops the refresh
//   DailyDayGame   daily badge only;     an unreadable claim moment stops the refresh
//   LuckSpinGame   spin and daily badge; an unreadable claim moment is ignored
enum class NoticeHolder { CheckNotice, DailyDayGame, LuckSpinGame };

struct NoticeBadges {
    eng::ObjectRef luckySpin;  // "_imageNoticeLuckySpin"
    eng::ObjectRef daily;      // "_imageNoticeDaily"
};

// The badge refresh ("CheckNoticeSetting"): the spin badge from "NumberTurnSpin"
// (lit from 1, out at 0, left as it is when negative), the daily badge from the
// day keys (lit only for day 1 unclaimed), then day advance rule B, which lights
// the daily badge again when it moves the day on.
void refreshNoticeBadges(const eng::Engine& engine, NoticeHolder holder, const NoticeBadges& badges);

// Day advance rule A (the start check): when a claim moment is saved, the current
// day (1-7) equals the last day claimed and 24 hours or more have passed since
// the claim, the current day moves on by one. False when the claim moment was
// needed and could not be read (the caller then stops), true otherwise.
bool applyDayAdvanceRuleA(const eng::Engine& engine);

}  // namespace game
