#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string_view>

namespace platform {

// How a rewarded video ended: watched to the end (reward granted), closed early
// (no reward), or failed to load or show.
enum class RewardedOutcome { Complete, Close, Fail };

// "complete", "close", "fail".
std::string_view outcomeName(RewardedOutcome outcome);
std::optional<RewardedOutcome> parseOutcome(std::string_view name);

// What the next rewarded videos do, decided ahead by a script or a test instead of
// a player. The ad service takes outcomes from the front in order; pushes and takes
// may come from different threads (ad callbacks arrive off the main thread).
class ScriptedAdOutcomes {
public:
    void push(RewardedOutcome outcome);
    // The oldest pushed outcome, or `fallback` when none is waiting.
    RewardedOutcome next(RewardedOutcome fallback);
    size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::deque<RewardedOutcome> queue_;
};

}  // namespace platform
