#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/common/callback_worker.h"

namespace platform {

// The timing core of a local outside service: calls scheduled some seconds ahead
// on the clock handed to tick(), delivered on a worker thread of their own.
//
// A call is never delivered inside schedule(), and never in the tick that is
// running while it is scheduled (a callback that schedules a retry waits for the
// next tick), so an instant retry cannot spin. Each tick delivers, in order of due
// time (then of scheduling), every call due by then and returns once all ran, so a
// run with the same inputs delivers the same calls at the same frames.
class PacedCallbacks {
public:
    PacedCallbacks() = default;
    PacedCallbacks(const PacedCallbacks&) = delete;
    PacedCallbacks& operator=(const PacedCallbacks&) = delete;

    // Due `delay` seconds (at least 0) after the last tick's time. Any thread, also a
    // callback. `tag` lets a later cancel() find the call (0 = none).
    void schedule(double delay, std::function<void()> call, uint64_t tag = 0);
    // Drops the calls scheduled with this tag that have not run.
    void cancel(uint64_t tag);
    // Delivers what is due by `now` (seconds, never going back; an earlier time
    // counts as the last one). From one thread, never from a callback.
    void tick(double now);
    // The time of the last tick.
    double now() const;
    size_t pending() const;
    bool onWorkerThread() const { return worker_.onWorkerThread(); }

private:
    struct Call {
        double due = 0.0;
        uint64_t order = 0;
        uint64_t tag = 0;
        std::function<void()> run;
    };

    mutable std::mutex mutex_;
    std::vector<Call> pending_;
    uint64_t nextOrder_ = 0;
    double now_ = 0.0;
    CallbackWorker worker_;  // last: stopped before the list it reads goes
};

}  // namespace platform
