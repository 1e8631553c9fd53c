/*
 * Hands closures from any thread to the one calling runPending, through a single mutex-guarded
 * vector.
 */
#include "engine/core/action_queue.h"

namespace eng {

void ActionQueue::post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(action));
}

size_t ActionQueue::runPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(pending_);
    }
    // The lock is already released here, so an action can call post without deadlocking.
    for (auto& action : batch) action();
    return batch.size();
}

size_t ActionQueue::pendingCount() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

}  // namespace eng
