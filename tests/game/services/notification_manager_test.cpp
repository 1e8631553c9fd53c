// The splash's notification: the game's channel, and one notification four hours
// ahead of the local time for every load of the splash.
#include "game/services/notification_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "game/support/services_scene_fixture.h"

namespace {

using platform::ScheduledNotification;

class NotificationManagerTest : public ServicesSceneTest {
protected:
    std::vector<ScheduledNotification> scheduled() { return services->notifications().scheduled(); }
};

// A launch at 21:30 schedules 01:30 the next day on the game's channel, with its
// texts and icons, once, and registers that channel.
TEST_F(NotificationManagerTest, ALaunchAt2130SchedulesOneFor0130TheNextDay) {
    makeRun();
    ASSERT_TRUE(wallClock->set({2025, 3, 14, 21, 30, 0}));
    launch();
    engine->runFrames(30);

    const std::vector<platform::NotificationChannel> channels = services->notifications().channels();
    ASSERT_EQ(channels.size(), 1u);
    platform::NotificationChannel expected;
    expected.id = "channel_id";
    expected.name = "Default Channel";
    expected.description = "Generic notifications";
    expected.importance = platform::NotificationImportance::High;
    EXPECT_EQ(channels[0], expected) << "every other option stays at its default";

    const std::vector<ScheduledNotification> all = scheduled();
    ASSERT_EQ(all.size(), 1u);
    const platform::Notification& n = all[0].notification;
    EXPECT_EQ(n.channelId, "channel_id");
    EXPECT_EQ(n.title, "Quellan!");
    EXPECT_EQ(n.text, "New York in under threat from city-wide and Super Heroes can stop it!");
    EXPECT_EQ(n.smallIcon, "icon_small");
    EXPECT_EQ(n.largeIcon, "icon_large");
    EXPECT_EQ(n.repeatSeconds, 0);
    EXPECT_EQ(n.fireTime.local, (eng::CivilTime{2025, 3, 15, 1, 30, 0}));

    const auto* manager = engine->findObjectsOfType<game::NotificationManager>().at(0);
    EXPECT_TRUE(manager->_checknotification);
}

// Each load of the splash schedules one more, four hours after that load; the
// earlier one stays. The game scene schedules none.
TEST_F(NotificationManagerTest, TwoSplashLoadsScheduleTwoFourHoursAfterEach) {
    makeRun();
    ASSERT_TRUE(wallClock->set({2025, 3, 14, 21, 30, 0}));
    launch();
    ASSERT_TRUE(runUntilScene(game::kSceneGame));
    ASSERT_TRUE(wallClock->set({2025, 3, 14, 23, 0, 0}));
    launch();
    engine->runFrames(2);

    const std::vector<ScheduledNotification> all = scheduled();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].notification.fireTime.local, (eng::CivilTime{2025, 3, 15, 1, 30, 0}));
    EXPECT_EQ(all[1].notification.fireTime.local, (eng::CivilTime{2025, 3, 15, 3, 0, 0}));
    EXPECT_NE(all[0].id, all[1].id);
}

// The fire time is four hours on from the local time where the player is: the
// instant moves by four hours and the local reading keeps the player's offset.
TEST(NotificationManagerTime, FourHoursOnFromTheLocalTimeKeepingItsOffset) {
    eng::WallTime now;
    now.local = {2025, 12, 31, 22, 15, 0};
    now.utcOffsetSeconds = 5 * 3600 + 1800;
    now.epochSeconds = eng::epochSecondsOf(now.local) - now.utcOffsetSeconds;
    const platform::Notification n = game::NotificationManager::notificationAt(now);
    EXPECT_EQ(n.fireTime.epochSeconds, now.epochSeconds + 4 * 3600);
    EXPECT_EQ(n.fireTime.utcOffsetSeconds, now.utcOffsetSeconds);
    EXPECT_EQ(n.fireTime.local, (eng::CivilTime{2026, 1, 1, 2, 15, 0}));
}

}  // namespace
