/*
 * Hands one batch at a time to a single thread: runAll() sets hasBatch_, loop() clears it after
 * the last call, and both waits in runAll() watch it.
 */
#include "platform/common/callback_worker.h"

#include <cassert>

namespace platform {

CallbackWorker::CallbackWorker() : thread_([this] { loop(); }) {}

CallbackWorker::~CallbackWorker() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void CallbackWorker::runAll(std::vector<std::function<void()>> calls) {
    assert(!onWorkerThread() && "a callback cannot wait for its own thread");
    if (calls.empty()) return;
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return !hasBatch_; });
    batch_ = std::move(calls);
    hasBatch_ = true;
    wake_.notify_all();
    finished_.wait(lock, [this] { return !hasBatch_; });
}

void CallbackWorker::loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return hasBatch_ || stop_; });
        if (hasBatch_) {
            std::vector<std::function<void()>> calls = std::move(batch_);
            batch_.clear();
            // The calls run unlocked, but hasBatch_ stays true, which keeps another runAll() from
            // filling batch_ meanwhile.
            lock.unlock();
            for (auto& call : calls) call();
            lock.lock();
            hasBatch_ = false;
            finished_.notify_all();
            continue;
        }
        // Checked after the batch, so one handed over before the stop still runs.
        if (stop_) return;
    }
}

}  // namespace platform
