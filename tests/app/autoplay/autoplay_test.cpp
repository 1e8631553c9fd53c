#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "app/app_test_support.h"
#include "app/autoplay/board_view.h"

namespace {

TEST(AutoplayBoardView, MergesTheLowestIdenticalPairAndBringsTheBackOneForward) {
    app::autoplay::BoardView view;
    view.heroes = {{"Near", 2, 0, 0}, {"Far", 1, 1, 0}, {"Near", 2, 3, 2}, {"Far", 1, 2, 1}, {"Phep", 0, 4, 0}};
    const auto pair = view.mergePair();
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->first.kind, "Far");
    EXPECT_EQ(pair->first.level, 1);
    EXPECT_EQ(pair->first.row, 1) << "the front one stays";
    EXPECT_EQ(pair->second.row, 0) << "the back one is dragged";

    view.heroes = {{"Near", 9, 0, 0}, {"Near", 9, 1, 0}, {"Far", 3, 2, 0}};
    EXPECT_FALSE(view.mergePair()) << "top-level heroes never merge";
    EXPECT_EQ(view.bestLevel(), 9);
    EXPECT_EQ(view.count("Near"), 2);
}

// The bot through the real program: a fresh install, three levels, one line each.
TEST(AutoplayRun, PlaysFreshLevelsAndReportsEach) {
    app_test::TempDir data;
    const auto run = app_test::runBinary({"--autoplay", "3", "--seed", "1", "--data-dir", data.path().string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    std::istringstream lines(run.out);
    std::string line;
    const std::regex levelLine(
        R"(level \d+: (won|lost) in \d+\.\d s, coins [0-9.KMBTQ]+, board \d+ heroes, best level \d+(, bonus level (won|lost))?(, daily gift \+\d+)?(, lucky spin \+\d+)?)");
    int levels = 0;
    while (std::getline(lines, line)) {
        if (line.rfind("autoplay: ", 0) == 0) {
            EXPECT_NE(line.find("3 levels"), std::string::npos) << line;
            continue;
        }
        EXPECT_TRUE(std::regex_match(line, levelLine)) << line;
        ++levels;
    }
    EXPECT_EQ(levels, 3);
    EXPECT_EQ(run.out.rfind("level 1: won", 0), 0u) << "the first level is won with the first-run hero";
    // A fresh install offers day 1 of the daily gift and one free wheel turn, both
    // taken before the first fight.
    EXPECT_NE(run.out.find("daily gift +1000, lucky spin +"), std::string::npos) << run.out;
}

// An analytics service that cannot be used costs the run its game events and one
// error line, nothing more: the bot plays from the splash to level 12 and the run
// ends well.
TEST(AutoplayRun, PlaysToLevel12WithAnalyticsUnavailable) {
    app_test::TempDir data;
    std::ofstream(data / "services.json") << R"({"analytics": {"status": "unavailable"}})";
    const auto run = app_test::runBinary({"--autoplay", "11", "--seed", "1", "--data-dir", data.path().string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("autoplay: 11 levels"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("now at LEVEL 12"), std::string::npos) << run.out;
    const std::string log = app_test::readText(data / "mergefront.log");
    EXPECT_NE(log.find("[error] AnalyticsControl: the analytics service cannot be used (status unavailable)"),
              std::string::npos)
        << log;
    // The check's answer, then only ad-revenue reports: they go out whatever the
    // game's readiness, and no game event does.
    std::istringstream records(app_test::readText(data / "analytics.jsonl"));
    std::string line;
    int checks = 0;
    int impressions = 0;
    while (std::getline(records, line)) {
        if (line.find("\"check\"") != std::string::npos) {
            ++checks;
        } else {
            EXPECT_NE(line.find("\"event\":\"ad_impression_ironsource\""), std::string::npos) << line;
            ++impressions;
        }
    }
    EXPECT_EQ(checks, 1);
    EXPECT_GT(impressions, 0) << "the interstitials after the wins report their revenue";
}

}  // namespace
