/*
 * Registers the component, seeds the wheel's turn count, then applies rule A ahead of the badge
 * refresh, because both work on the same saved day keys.
 */
#include "game/features/notice/check_notice.h"

#include "engine/core/engine.h"
#include "engine/settings/settings_store.h"
#include "game/core/game_context.h"
#include "game/core/saved_keys.h"
#include "game/features/notice/notice_refresh.h"

namespace game {

void CheckNotice::start() {
    GameContext& ctx = GameContext::of(engine());
    // An instance registered earlier keeps its place.
    if (!ctx.checkNotice.get()) ctx.checkNotice = refAs<CheckNotice>();
    eng::SettingsStore& prefs = prefsOf(engine());
    // Nothing saved yet: the wheel's first turn is free.
    if (prefs.getInt(keys::kNumberTurnSpin, -1) == -1) prefs.setInt(keys::kNumberTurnSpin, 1);
    // False means the claim moment could not be read, so this start leaves the badges untouched.
    if (!applyDayAdvanceRuleA(engine())) return;
    CheckNoticeSetting();
}

void CheckNotice::CheckNoticeSetting() {
    refreshNoticeBadges(engine(), NoticeHolder::CheckNotice, {_imageNoticeLuckySpin, _imageNoticeDaily});
}

}  // namespace game
