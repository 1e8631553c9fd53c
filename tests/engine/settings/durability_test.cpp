#include <gtest/gtest.h>

#include <string>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/settings/settings_store.h"
#include "engine/settings/settings_test_support.h"

namespace {

constexpr int kSlots = 7;
constexpr int kKillAfter = 150;      // acknowledged frames before the writer is killed
constexpr int kFrameLimit = 100000;  // the writer stops by itself only if never killed

// One frame of game writes; every frame changes several keys that must land together.
void writeFrame(eng::SettingsStore& store, int frame) {
    store.setInt("frame", frame);
    store.setInt("k" + std::to_string(frame % kSlots), frame);
    store.setString("note", "frame " + std::to_string(frame));
    store.setFloat("half", static_cast<float>(frame) * 0.5f);
}

// Runs in the forked child: commits frame after frame, reporting each committed frame on the pipe.
// Leaves through _exit only, so no test framework teardown or atexit code runs in the child.
[[noreturn]] void runWriter(const std::filesystem::path& dataDir, int pipeOut) {
    eng::Log log;
    log.setEchoToStderr(false);
    auto store = eng::SettingsStore::open(dataDir, log);
    if (store->path().empty()) _exit(4);
    for (int frame = 1; frame <= kFrameLimit; ++frame) {
        writeFrame(*store, frame);
        if (!store->commit()) _exit(2);
        if (write(pipeOut, &frame, sizeof frame) != static_cast<ssize_t>(sizeof frame)) _exit(3);
    }
    _exit(0);
}

TEST(SettingsStoreDurability, KilledWriterKeepsEveryCommittedFrame) {
    settings_test::TempDir dir;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        runWriter(dir.path(), fds[1]);
    }
    close(fds[1]);

    int acknowledged = 0;
    while (acknowledged < kKillAfter) {
        int frame = 0;
        if (read(fds[0], &frame, sizeof frame) != static_cast<ssize_t>(sizeof frame)) break;
        acknowledged = frame;
    }
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(fds[0]);
    ASSERT_EQ(acknowledged, kKillAfter) << "writer stopped early, wait status " << status;
    EXPECT_TRUE((WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
        << "wait status " << status;

    const auto file = dir / "settings.db";
    EXPECT_EQ(settings_test::RawDb(file).text("PRAGMA integrity_check"), "ok");

    eng::Log log;
    log.setEchoToStderr(false);
    log.startCapture();
    auto store = eng::SettingsStore::openFile(file, log);
    EXPECT_EQ(log.errorCount(), 0u);
    // The killed frame is either fully there or not at all; nothing acknowledged is lost.
    const int last = store->getInt("frame", -1);
    ASSERT_GE(last, acknowledged);
    EXPECT_EQ(store->getString("note"), "frame " + std::to_string(last));
    EXPECT_EQ(store->getFloat("half"), static_cast<float>(last) * 0.5f);
    for (int slot = 0; slot < kSlots; ++slot) {
        const int newest = last - ((last - slot) % kSlots);
        EXPECT_EQ(store->getInt("k" + std::to_string(slot), -1), newest) << "slot " << slot;
    }
    EXPECT_EQ(store->entries().size(), 3u + kSlots);
}

}  // namespace
