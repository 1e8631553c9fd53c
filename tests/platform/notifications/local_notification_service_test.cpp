/*
 * Drives a LocalNotificationService with a settable wall clock and a temporary data folder, so
 * hours of waiting pass in a loop of ticks. The folder outlives the service object, and each call
 * of make() builds a new service over it, which is how the tests play a restart: whatever the new
 * object reports came from disk. Tests that expect a notification to appear set a presenter first
 * and then call runFor, since due times are noticed as the service is ticked.
 */
#include "platform/notifications/local_notification_service.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/support/service_fixture.h"

namespace {

namespace fs = std::filesystem;

class Shown : public platform::NotificationPresenter {
public:
    std::vector<std::string> titles;
    std::vector<platform::NotificationImportance> importance;
    // Until present() runs this is the default id, which equals that of no running thread, so
    // comparing it says something only once titles is known to be filled.
    std::thread::id thread;
    void present(const platform::ScheduledNotification& n, const platform::NotificationChannel& c) override {
        titles.push_back(n.notification.title);
        importance.push_back(c.importance);
        thread = std::this_thread::get_id();
    }
};

const platform::NotificationChannel kChannel{"channel_id", "Default Channel", "Generic notifications",
                                             platform::NotificationImportance::High};

class NotificationServiceTest : public platform_test::ServiceFixture {
protected:
    platform::LocalNotificationService& make() {
        // Destroys the old service before the new one is built. Assigning alone would construct
        // the new object first, and two services would be open on the same folder for a moment.
        service.reset();
        service = std::make_unique<platform::LocalNotificationService>(dir.path(), wall, log);
        return *service;
    }
    // A notification `hours` after the wall clock's now.
    platform::Notification later(double hours, std::string title = "Quellan!") {
        platform::Notification n;
        n.channelId = kChannel.id;
        n.title = std::move(title);
        n.text = "Come back";
        // Counted from the wall clock at the moment of the call, and the cast drops fractions of a
        // second. Two calls with no tick in between share the same start, so later(1.0) and
        // later(2.0) lie exactly 3600 seconds apart.
        n.fireTime = platform::wallTimeAfter(wall.now(), static_cast<int64_t>(hours * 3600.0));
        return n;
    }
    // Ticks through `seconds` of real time a second at a time, as frames would.
    void runFor(double seconds) {
        // The end is fixed before the loop because at() moves the frame clock on with every pass.
        // A fractional length runs over to the next full step: 2.5 seconds takes three ticks.
        const double end = frames.realTime() + seconds;
        while (frames.realTime() < end) service->tick(at(frames.realTime() + 1.0));
    }

    std::unique_ptr<platform::LocalNotificationService> service;
};

TEST_F(NotificationServiceTest, ChannelsAndScheduledNotificationsSurviveARestart) {
    wall.set({2025, 1, 1, 21, 30, 0});
    make().registerChannel(kChannel);
    const uint64_t first = service->schedule(later(4));
    const uint64_t second = service->schedule(later(5, "Again"));
    EXPECT_GT(first, 0u);
    EXPECT_NE(first, second);

    make();
    EXPECT_EQ(service->channels(), (std::vector<platform::NotificationChannel>{kChannel}));
    const auto kept = service->scheduled();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].id, first);
    // Four hours after 21:30 falls on the next day, so the stored local time must carry the new
    // date too.
    EXPECT_EQ(eng::formatCivilTime(kept[0].notification.fireTime.local), "2025-01-02 01:30:00");
    EXPECT_EQ(kept[1].notification.title, "Again");
    // Ids go on from where the last run stopped.
    EXPECT_GT(service->schedule(later(1)), second);
}

TEST_F(NotificationServiceTest, ANotificationOnAChannelNeverRegisteredIsRefused) {
    make();
    // Zero is the refusal value, which is why real ids have to be greater than 0.
    EXPECT_EQ(service->schedule(later(4)), 0u);
    EXPECT_TRUE(service->scheduled().empty());
    EXPECT_TRUE(logged("channel channel_id is not registered"));
}

TEST_F(NotificationServiceTest, ADueNotificationIsShownOnceOnTheWorkerAndLeavesTheList) {
    make().registerChannel(kChannel);
    Shown shown;
    service->setPresenter(&shown);
    service->schedule(later(1.0, "one hour"));
    service->schedule(later(2.0, "two hours"));
    // Stops ten seconds short of the first due time at 3600. The next run ends at 3610, so about
    // ten ticks follow the showing and would reveal a repeat; the last ends at 7210, past the
    // second at 7200.
    runFor(3590);
    EXPECT_TRUE(shown.titles.empty());
    runFor(20);
    EXPECT_EQ(shown.titles, (std::vector<std::string>{"one hour"}));
    EXPECT_EQ(shown.importance[0], platform::NotificationImportance::High);
    EXPECT_NE(shown.thread, std::this_thread::get_id());
    runFor(3600);
    EXPECT_EQ(shown.titles, (std::vector<std::string>{"one hour", "two hours"}));
    EXPECT_TRUE(service->scheduled().empty());
    make();
    EXPECT_TRUE(service->scheduled().empty()) << "the file was updated";
}

TEST_F(NotificationServiceTest, ARepeatingNotificationMovesOnByItsInterval) {
    make().registerChannel(kChannel);
    Shown shown;
    service->setPresenter(&shown);
    platform::Notification n = later(1.0, "hourly");
    n.repeatSeconds = 3600;
    const int64_t firstFire = n.fireTime.epochSeconds;
    service->schedule(n);
    runFor(3610);
    EXPECT_EQ(shown.titles.size(), 1u);
    ASSERT_EQ(service->scheduled().size(), 1u);
    // The next time is counted from the previous due time, not from the moment of showing. The
    // clock stands at 3610 seconds here, yet the next firing is at 7200 and not 7210, so late
    // ticks don't add up to a drift.
    EXPECT_EQ(service->scheduled()[0].notification.fireTime.epochSeconds, firstFire + 3600);
}

TEST_F(NotificationServiceTest, NotificationsThatFellDueWhileNoGameRanAreDroppedWithOneLine) {
    make().registerChannel(kChannel);
    service->schedule(later(1.0, "missed"));
    service->schedule(later(2.0, "missed too"));
    service->schedule(later(9.0, "ahead"));
    // The service must be gone before the clock jumps, otherwise the two would fall due while it
    // exists. After five hours the ones at one and two hours are past, and the one at nine is
    // still four hours away.
    service.reset();
    wall.move(5 * 3600.0);
    make();
    Shown shown;
    service->setPresenter(&shown);
    runFor(5);
    EXPECT_TRUE(shown.titles.empty());
    ASSERT_EQ(service->scheduled().size(), 1u);
    EXPECT_EQ(service->scheduled()[0].notification.title, "ahead");
    EXPECT_TRUE(logged("2 fell due while the game was not running"));
}

TEST_F(NotificationServiceTest, ADamagedFileIsIgnoredWithOneLineAndReplacedAtTheNextChange) {
    // A JSON text cut short, three control bytes, and a file one byte over the read limit. The
    // second needs its explicit length, because the literal starts with a zero byte and would
    // otherwise give an empty string.
    const std::string damaged[] = {"{\"version\": 1, \"scheduled\": [", std::string("\0\x01\x02", 3),
                                   std::string(eng::kDataFileReadLimit + 1, ' ')};
    for (const std::string& text : damaged) {
        // The unnamed stream is closed at the end of this statement, so the bytes are in the file
        // before make() reads it. Opening it also cuts off what the previous round left there.
        std::ofstream(dir / platform::kNotificationsFile, std::ios::binary) << text;
        log.startCapture();
        make();
        EXPECT_TRUE(service->scheduled().empty());
        EXPECT_EQ(log.captured().size(), 1u);
        // The damaged file yielded no channels, so without this the schedule call below would be
        // refused.
        service->registerChannel(kChannel);
        service->schedule(later(4));
        make();
        EXPECT_EQ(service->scheduled().size(), 1u);
        service->cancelAll();
    }
}

TEST_F(NotificationServiceTest, CancelAllEmptiesTheListOnDiskToo) {
    make().registerChannel(kChannel);
    const uint64_t keep = service->schedule(later(3));
    const uint64_t gone = service->schedule(later(4));
    service->cancel(gone);
    ASSERT_EQ(service->scheduled().size(), 1u);
    EXPECT_EQ(service->scheduled()[0].id, keep);
    service->cancelAll();
    make();
    EXPECT_TRUE(service->scheduled().empty());
    EXPECT_EQ(service->channels().size(), 1u) << "channels stay";
    EXPECT_FALSE(fs::exists(dir / "notifications.json.new"));
}

}  // namespace
