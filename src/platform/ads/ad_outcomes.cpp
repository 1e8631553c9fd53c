/*
 * Turns rewarded-video outcomes into names and back, and keeps the mutex-guarded first-in,
 * first-out queue from which scripted outcomes are taken.
 */
#include "platform/ads/ad_outcomes.h"

namespace platform {

std::string_view outcomeName(RewardedOutcome outcome) {
    switch (outcome) {
        case RewardedOutcome::Complete:
            return "complete";
        case RewardedOutcome::Close:
            return "close";
        case RewardedOutcome::Fail:
            return "fail";
    }
    return "fail";
}

std::optional<RewardedOutcome> parseOutcome(std::string_view name) {
    // Matching goes through outcomeName, so the two directions cannot drift apart; it is exact, so
    // "Complete" gives nullopt. A new outcome has to be added to this list too.
    for (RewardedOutcome o : {RewardedOutcome::Complete, RewardedOutcome::Close, RewardedOutcome::Fail}) {
        if (outcomeName(o) == name) return o;
    }
    return std::nullopt;
}

void ScriptedAdOutcomes::push(RewardedOutcome outcome) {
    std::lock_guard lock(mutex_);
    queue_.push_back(outcome);
}

RewardedOutcome ScriptedAdOutcomes::next(RewardedOutcome fallback) {
    std::lock_guard lock(mutex_);
    if (queue_.empty()) return fallback;
    const RewardedOutcome front = queue_.front();
    queue_.pop_front();
    return front;
}

size_t ScriptedAdOutcomes::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace platform
