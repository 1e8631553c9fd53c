/*
 * Drives the local analytics service with the fixture's hand-moved clocks and reads back the JSON
 * lines it writes. The dependency check is asked for first and answered from a later tick, once
 * the set number of seconds has gone by, and the default app depends on that answer. Events go to
 * the record file directly, stamped with the fixture's wall clock, with no check needed
 * beforehand.
 */
#include "platform/analytics/local_analytics_service.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "platform/support/service_fixture.h"

namespace {

using platform::DependencyStatus;

class AnalyticsServiceTest : public platform_test::ServiceFixture {
protected:
    // Replaces any service from an earlier call, so a test can go through several statuses. The
    // caller gets a reference that holds until the next make.
    platform::LocalAnalyticsService& make(DependencyStatus status, double checkSeconds = 0.3) {
        service = std::make_unique<platform::LocalAnalyticsService>(
            platform::LocalAnalyticsOptions{status, checkSeconds, dir / "analytics.jsonl"}, wall, log);
        return *service;
    }
    std::unique_ptr<platform::LocalAnalyticsService> service;
};

TEST_F(AnalyticsServiceTest, TheCheckAnswersTheSetStatusLaterOnTheWorkerAndOnlyAvailableGivesTheApp) {
    for (DependencyStatus status :
         {DependencyStatus::Available, DependencyStatus::Unavailable, DependencyStatus::Missing,
          DependencyStatus::Disabled, DependencyStatus::UpdateRequired}) {
        SCOPED_TRACE(std::string(platform::dependencyStatusName(status)));
        make(status, 2.0);
        // Both variables are written by the callback on the worker and read here without a lock.
        // That works because tick comes back only after the callbacks that were due have run.
        std::optional<DependencyStatus> answer;
        std::thread::id thread;
        // The start is read anew for each status, since the frame clock belongs to the fixture and
        // has moved on in the round before.
        const double start = frames.realTime();
        service->tick(start);  // a run's services are ticked from its first frame on
        service->checkAndFixDependencies([&](DependencyStatus s) {
            answer = s;
            thread = std::this_thread::get_id();
        });
        // With a check of 2.0 seconds, 1.9 after the start is too early and exactly 2.0 is enough.
        service->tick(at(start + 1.9));
        EXPECT_FALSE(answer) << "not before checkSeconds";
        EXPECT_FALSE(service->defaultApp());
        service->tick(at(start + 2.0));
        ASSERT_TRUE(answer);
        EXPECT_EQ(*answer, status);
        EXPECT_NE(thread, std::this_thread::get_id());
        // An answer alone does not give an app: the other four statuses answer just as Available
        // does but leave defaultApp empty.
        EXPECT_EQ(service->defaultApp().has_value(), status == DependencyStatus::Available);
    }
}

TEST_F(AnalyticsServiceTest, StatusNamesReadBack) {
    for (DependencyStatus status :
         {DependencyStatus::Available, DependencyStatus::Unavailable, DependencyStatus::Missing,
          DependencyStatus::Disabled, DependencyStatus::UpdateRequired}) {
        EXPECT_EQ(platform::parseDependencyStatus(platform::dependencyStatusName(status)), status);
    }
    EXPECT_FALSE(platform::parseDependencyStatus("Available"));
    EXPECT_FALSE(platform::parseDependencyStatus(""));
}

TEST_F(AnalyticsServiceTest, EachEventIsOneLineWithTheWallClocksTimeAndItsParametersInOrder) {
    make(DependencyStatus::Available);
    wall.set({2025, 3, 4, 21, 30, 0});
    service->logEvent("Level_Start_1");
    service->logEvent("ad_impression_ironsource", {{"ad_platform", std::string("iron_source")},
                                                   {"value", 0.0},
                                                   {"count", 3LL},
                                                   {"ad_format", std::string("rewarded_video")}});
    const auto lines = records("analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "Level_Start_1");
    EXPECT_EQ(lines[0]["time"], "2025-03-04 21:30:00");
    EXPECT_TRUE(lines[0]["parameters"].empty());
    const nlohmann::json& p = lines[1]["parameters"];
    // A double of 0.0 must stay a floating-point number in the file and not shrink to the integer
    // 0, so that the two parameter types can be told apart on reading.
    EXPECT_TRUE(p["value"].is_number_float());
    EXPECT_EQ(p["value"].get<double>(), 0.0);
    EXPECT_TRUE(p["count"].is_number_integer());
    // The order the game gave, as the line was written.
    std::ifstream in(dir / "analytics.jsonl");
    // The raw text is needed because nlohmann's default object sorts its keys when parsing, which
    // hides the written order.
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    EXPECT_LT(second.find("ad_platform"), second.find("\"value\""));
    // Sorted keys would put ad_format before count, so this comparison is the one that tells the
    // given order from an alphabetical one.
    EXPECT_LT(second.find("\"count\""), second.find("ad_format"));
}

}  // namespace
