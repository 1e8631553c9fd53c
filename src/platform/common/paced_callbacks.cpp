/*
 * Keeps scheduled calls in an unsorted list; each tick moves the due ones out under the lock,
 * sorts them and runs them on the worker with the lock released. A callback can therefore call
 * schedule() or cancel(), but cancel() no longer reaches calls already moved out.
 */
#include "platform/common/paced_callbacks.h"

#include <algorithm>
#include <cassert>
#include <iterator>

namespace platform {

void PacedCallbacks::schedule(double delay, std::function<void()> call, uint64_t tag) {
    std::lock_guard lock(mutex_);
    // NaN and negative delays count as no delay; the next tick delivers the call.
    const double wait = delay > 0.0 ? delay : 0.0;
    // Counted from the last tick: with now_ at 10.0, a delay of 0.5 is due at 10.5, so a tick at
    // 10.4 leaves it.
    pending_.push_back(Call{now_ + wait, nextOrder_++, tag, std::move(call)});
}

void PacedCallbacks::cancel(uint64_t tag) {
    // 0 marks untagged calls, so erasing by it would drop them all.
    if (tag == 0) return;
    std::lock_guard lock(mutex_);
    std::erase_if(pending_, [tag](const Call& c) { return c.tag == tag; });
}

void PacedCallbacks::tick(double now) {
    assert(!worker_.onWorkerThread() && "tick is called by the frame loop, not from a callback");
    std::vector<Call> due;
    {
        std::lock_guard lock(mutex_);
        if (now > now_) now_ = now;
        auto notDue =
            std::stable_partition(pending_.begin(), pending_.end(), [this](const Call& c) { return c.due <= now_; });
        due.assign(std::make_move_iterator(pending_.begin()), std::make_move_iterator(notDue));
        pending_.erase(pending_.begin(), notDue);
    }
    if (due.empty()) return;
    std::sort(due.begin(), due.end(),
              [](const Call& a, const Call& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    std::vector<std::function<void()>> calls;
    calls.reserve(due.size());
    for (Call& c : due) calls.push_back(std::move(c.run));
    worker_.runAll(std::move(calls));
}

double PacedCallbacks::now() const {
    std::lock_guard lock(mutex_);
    return now_;
}

size_t PacedCallbacks::pending() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

}  // namespace platform
