/*
 * Checks the text form of a NotificationState purely in memory, by composing and parsing strings,
 * along with the time arithmetic behind fire times. Parsing fails at two levels: a text that is no
 * valid state as a whole is marked damaged and gives an empty state, while a single bad entry is
 * left out and counted in skipped. The next id is checked as well, since it must stay above the
 * ids that were kept.
 */
#include "platform/notifications/notification_state.h"

#include <gtest/gtest.h>

#include <string>

namespace {

platform::NotificationState sample() {
    platform::NotificationState s;
    s.channels.push_back(
        {"channel_id", "Default Channel", "Generic notifications", platform::NotificationImportance::High});
    platform::Notification n;
    n.channelId = "channel_id";
    n.title = "Quellan!";
    // The line break and the quotes have to be escaped in JSON, so the round trip covers that too.
    n.text = "Line one\nline \"two\"";
    n.smallIcon = "icon_small";
    n.largeIcon = "icon_large";
    // Adding zero seconds fills in the local time, which the initializer leaves empty. 1735781400
    // is 01:30 UTC on 2025-01-02, and the offset of 3600 makes it 02:30 local.
    n.fireTime = platform::wallTimeAfter(eng::WallTime{1735781400, 3600, {}, 0}, 0);
    s.scheduled.push_back({4, n});
    n.repeatSeconds = 86400;
    s.scheduled.push_back({9, n});
    // Deliberately not 10, the number right after the highest id: a parser that worked the value
    // out from the entries instead of reading it would fail the comparison.
    s.nextId = 12;
    return s;
}

TEST(NotificationStateTest, AComposedStateReadsBackEqualWithItsLocalFireTime) {
    const platform::NotificationState s = sample();
    const std::string text = platform::composeNotificationState(s);
    const platform::ParsedNotificationState back = platform::parseNotificationState(text);
    EXPECT_FALSE(back.damaged);
    EXPECT_EQ(back.skipped, 0u);
    EXPECT_EQ(back.state, s);
    EXPECT_EQ(eng::formatCivilTime(back.state.scheduled[0].notification.fireTime.local), "2025-01-02 02:30:00");
    EXPECT_NE(text.find("\"fireTime\": \"2025-01-02 02:30:00\""), std::string::npos) << "readable in the file";
}

TEST(NotificationStateTest, AFileThatIsNoStateIsDamagedAndReadsEmpty) {
    for (const char* text : {"", "[]", "{\"version\": 1, \"channels\": {}}", "{\"channels\": []}", "{\"version\": 2}",
                             "{\"version\": \"1\"}", "{\"version\": 1, \"scheduled\": 3", "\xff\xfe{}"}) {
        SCOPED_TRACE(text);
        const platform::ParsedNotificationState p = platform::parseNotificationState(text);
        EXPECT_TRUE(p.damaged);
        EXPECT_FALSE(p.problem.empty());
        EXPECT_TRUE(p.state.channels.empty() && p.state.scheduled.empty());
    }
}

TEST(NotificationStateTest, EntriesOutOfBoundsAreLeftOutAndTheRestKept) {
    const std::string good = R"({"id": 3, "channel": "c", "fireEpochSeconds": 100})";
    // Each entry breaks one rule, mostly just past its edge. 253402300800 is the first second of
    // the year 10000, 64801 is one second over 18 hours, and 100 with an offset of -3600 gives a
    // local time of -3500. The largest 64-bit id leaves no higher number for nextId. The good
    // entry doubles as the duplicate, as its id 3 is already taken.
    const struct {
        const char* what;
        std::string entry;
    } bad[] = {
        {"id 0", R"({"id": 0, "channel": "c", "fireEpochSeconds": 100})"},
        {"id text", R"({"id": "5", "channel": "c", "fireEpochSeconds": 100})"},
        {"same id", good},
        {"no channel", R"({"id": 5, "fireEpochSeconds": 100})"},
        {"before 1970", R"({"id": 5, "channel": "c", "fireEpochSeconds": -1})"},
        {"after 9999", R"({"id": 5, "channel": "c", "fireEpochSeconds": 253402300800})"},
        {"local before 1970", R"({"id": 5, "channel": "c", "fireEpochSeconds": 100, "utcOffsetSeconds": -3600})"},
        {"offset", R"({"id": 5, "channel": "c", "fireEpochSeconds": 100000, "utcOffsetSeconds": 64801})"},
        {"repeat", R"({"id": 5, "channel": "c", "fireEpochSeconds": 100, "repeatSeconds": -1})"},
        {"long title",
         R"({"id": 5, "channel": "c", "fireEpochSeconds": 100, "title": ")" + std::string(1025, 'x') + "\"}"},
        {"fraction", R"({"id": 5.5, "channel": "c", "fireEpochSeconds": 100})"},
        {"huge id", R"({"id": 18446744073709551615, "channel": "c", "fireEpochSeconds": 100})"},
        {"not an object", "7"},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.what);
        // Both channels use the id "c". The first is dropped for its importance and must not claim
        // the id, so the second, which names no importance, is the one kept.
        const std::string text = R"({"version": 1, "nextId": 1, "channels": [{"id": "c", "importance": 9}, {"id": "c"}],
            "scheduled": [)" + good +
                                 ", " + b.entry + "]}";
        const platform::ParsedNotificationState p = platform::parseNotificationState(text);
        EXPECT_FALSE(p.damaged);
        EXPECT_EQ(p.skipped, 2u) << "the importance-9 channel and the bad entry";
        ASSERT_EQ(p.state.scheduled.size(), 1u);
        EXPECT_EQ(p.state.scheduled[0].id, 3u);
        // The file says 1, but the kept id 3 raises it to 4. Skipped entries don't count, or an id
        // of 5 would have made it 6.
        EXPECT_EQ(p.state.nextId, 4u) << "above every id, whatever the file said";
        ASSERT_EQ(p.state.channels.size(), 1u);
    }
}

TEST(NotificationStateTest, WallTimeAfterKeepsTheOffsetAndCrossesMidnight) {
    // 21:30 local at UTC+2, four hours on.
    const eng::WallTime start = platform::wallTimeAfter(eng::WallTime{1735767000 - 7200, 7200, {}, 0}, 0);
    // The start is 19:30 UTC, so four hours later it is 23:30 UTC, still January 1. Only the local
    // time crosses midnight, which shows that date and weekday follow the offset.
    ASSERT_EQ(eng::formatCivilTime(start.local), "2025-01-01 21:30:00");
    const eng::WallTime later = platform::wallTimeAfter(start, 4 * 3600);
    EXPECT_EQ(eng::formatCivilTime(later.local), "2025-01-02 01:30:00");
    EXPECT_EQ(later.utcOffsetSeconds, 7200);
    EXPECT_EQ(later.weekday, 4) << "2025-01-02 was a Thursday";
}

}  // namespace
