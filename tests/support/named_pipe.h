#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace test_support {

// Makes a named pipe at `path`; nobody holds either end.
inline void makeNamedPipe(const std::filesystem::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path; }

// Runs `work` and says whether it returned within `limit`. If it did not (it waits
// on an open of one of the named pipes), each pipe is opened at both ends here for
// a moment, which lets such an open go on, so the work can end and the test fail
// cleanly instead of hanging. Writes into a pipe closed again fail with EPIPE.
inline bool returnsWithin(std::chrono::milliseconds limit, const std::vector<std::filesystem::path>& pipes,
                          const std::function<void()>& work) {
    std::signal(SIGPIPE, SIG_IGN);
    std::mutex mutex;
    std::condition_variable cv;
    bool done = false;
    std::thread worker([&] {
        work();
        std::lock_guard lock(mutex);
        done = true;
        cv.notify_all();
    });
    bool inTime = false;
    {
        std::unique_lock lock(mutex);
        inTime = cv.wait_for(lock, limit, [&] { return done; });
    }
    while (!inTime) {
        std::vector<int> held;
        for (const auto& pipe : pipes) held.push_back(::open(pipe.c_str(), O_RDWR | O_NONBLOCK));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        for (int fd : held) {
            if (fd >= 0) ::close(fd);
        }
        std::unique_lock lock(mutex);
        if (cv.wait_for(lock, std::chrono::milliseconds(50), [&] { return done; })) break;
    }
    worker.join();
    return inTime;
}

}  // namespace test_support
