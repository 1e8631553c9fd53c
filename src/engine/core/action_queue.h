#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace eng {

// Actions appended from any thread run in order on the main thread during the
// next frame. An action appended while the queue runs waits for the frame after.
class ActionQueue {
public:
    void post(std::function<void()> action);
    // Runs what was appended before this call; returns how many ran.
    size_t runPending();
    size_t pendingCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace eng
