#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// A thread of its own that runs batches of calls handed over by another thread.
// runAll() blocks until the whole batch has run, so the caller knows every
// callback was delivered while the calls themselves still run off its thread.
class CallbackWorker {
public:
    CallbackWorker();
    ~CallbackWorker();
    CallbackWorker(const CallbackWorker&) = delete;
    CallbackWorker& operator=(const CallbackWorker&) = delete;

    // Runs the calls in order on the worker thread and returns once all ran.
    // Must not be called from the worker thread itself.
    void runAll(std::vector<std::function<void()>> calls);
    bool onWorkerThread() const { return std::this_thread::get_id() == thread_.get_id(); }

private:
    void loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::vector<std::function<void()>> batch_;
    bool hasBatch_ = false;
    bool stop_ = false;
    std::thread thread_;  // last: starts once everything above exists
};

}  // namespace platform
