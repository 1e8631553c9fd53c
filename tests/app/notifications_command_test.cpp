/*
 * Checks the listing of scheduled notifications, twice by calling the command function with string
 * streams and once through the program itself. Two tests first write a state file into a temporary
 * folder with writeState, and the command reads it back from disk. Exit code, output and error
 * text are checked apart, since a listing that fails must leave the normal output empty.
 */
#include "app/notifications_command.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/app_test_support.h"
#include "app/data_folder.h"
#include "platform/notifications/notification_state.h"

namespace {

// The offset shifts the printed hour: epoch 1735799400 with offset 3600 is 06:30 UTC on 2 January
// 2025 and is listed as 07:30.
platform::ScheduledNotification at(uint64_t id, int64_t epoch, int32_t offset, std::string title) {
    platform::ScheduledNotification s;
    s.id = id;
    s.notification.channelId = "channel_id";
    s.notification.title = std::move(title);
    s.notification.fireTime = platform::wallTimeAfter(eng::WallTime{epoch, offset, {}, 0}, 0);
    return s;
}

void writeState(const std::filesystem::path& dir) {
    platform::NotificationState state;
    state.channels.push_back(
        {"channel_id", "Default Channel", "Generic notifications", platform::NotificationImportance::High});
    // Out of order on purpose, and one title with a control byte.
    state.scheduled = {at(2, 1735795800, 0, "Later"), at(1, 1735781400, 0, "Quellan!"),
                       at(3, 1735799400, 3600, "Bell\x07")};
    state.nextId = 4;
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before a test reads it.
    std::ofstream(dir / platform::kNotificationsFile) << platform::composeNotificationState(state);
}

TEST(NotificationsCommandTest, ListsSoonestFirstOneLineEachWithTextEscaped) {
    app_test::TempDir dir;
    writeState(dir.path());
    std::ostringstream out, err;
    EXPECT_EQ(app::runNotificationsList(dir.path(), out, err), 0);
    EXPECT_EQ(out.str(),
              "2025-01-02 01:30:00 channel_id Quellan!\n"
              "2025-01-02 05:30:00 channel_id Later\n"
              "2025-01-02 07:30:00 channel_id Bell\\x07\n");
    EXPECT_EQ(err.str(), "");
}

TEST(NotificationsCommandTest, NothingScheduledPrintsNothingAndADamagedFileOneErrorLine) {
    app_test::TempDir dir;
    std::ostringstream out, err;
    EXPECT_EQ(app::runNotificationsList(dir.path(), out, err), 0);
    EXPECT_EQ(out.str() + err.str(), "");
    // The text stops inside the array, so it cannot parse. Both streams were just seen empty, so
    // what they hold below comes from this second call.
    std::ofstream(dir / platform::kNotificationsFile) << "{\"version\": 1, \"scheduled\": [";
    EXPECT_EQ(app::runNotificationsList(dir.path(), out, err), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(app_test::lineCount(err.str()), 1u);
    EXPECT_NE(err.str().find("is not a JSON object"), std::string::npos) << err.str();
}

// A running game holds the data folder; the listing only reads and needs no lock.
TEST(NotificationsCommandTest, TheBinaryListsWhileAnotherRunHoldsTheFolder) {
    app_test::TempDir dir;
    writeState(dir.path());
    std::string why;
    // Stays in scope to the end of the test, so the folder is still locked while the program runs.
    const auto lock = app::DataFolderLock::take(dir.path(), why);
    ASSERT_TRUE(lock) << why;
    const app_test::RunResult r = app_test::runBinary({"notifications", "--data-dir", dir.path().string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(app_test::lineCount(r.out), 3u) << r.out;
    EXPECT_EQ(r.out.rfind("2025-01-02 01:30:00 channel_id Quellan!\n", 0), 0u) << r.out;
}

}  // namespace
