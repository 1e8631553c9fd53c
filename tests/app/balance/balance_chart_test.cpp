#include "app/balance/balance_chart.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Puts a folder first on PATH for the life of the object.
class PathPrefix {
public:
    explicit PathPrefix(const fs::path& dir) : saved_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        setenv("PATH", (dir.string() + ":" + saved_).c_str(), 1);
    }
    ~PathPrefix() { setenv("PATH", saved_.c_str(), 1); }
    PathPrefix(const PathPrefix&) = delete;
    PathPrefix& operator=(const PathPrefix&) = delete;

private:
    std::string saved_;
};

// A python3 on PATH without matplotlib (a virtual environment's, say) fails the probe with
// a traceback; the player sees the lab's own words, never the probe's, and the charts come
// from the system's Python when it has matplotlib.
TEST(BalanceChart, APythonWithoutMatplotlibLeavesNoTracebackBehind) {
    const fs::path dir = fs::temp_directory_path() / ("mf_chart_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "bin");
    {
        std::ofstream fake(dir / "bin" / "python3");
        fake << "#!/bin/sh\necho 'Traceback (most recent call last):' >&2\nexit 1\n";
    }
    fs::permissions(dir / "bin" / "python3", fs::perms::owner_all);
    {
        std::ofstream csv(dir / "runs.csv");
        csv << "seed,level,kind,won,fight_seconds,coins_before,coins_after,heroes,best_hero_level,retries,"
               "videos_offered,videos_declined\n"
               "1,1,normal,1,10.5,100,200,2,0,0,0,0\n"
               "1,2,normal,0,12.0,200,250,3,1,0,0,0\n"
               "1,2,normal,1,11.0,250,400,3,1,1,0,0\n";
    }

    std::ostringstream out, err;
    testing::internal::CaptureStderr();
    bool drawn = false;
    {
        PathPrefix path(dir / "bin");
        drawn = app::balance::drawCharts(dir / "runs.csv", dir / "charts", out, err);
    }
    const std::string childErr = testing::internal::GetCapturedStderr();

    EXPECT_EQ(childErr.find("Traceback"), std::string::npos) << childErr;
    if (drawn) {
        EXPECT_TRUE(fs::exists(dir / "charts" / "win_rate.png"));
        EXPECT_NE(out.str().find("charts in"), std::string::npos);
    } else {
        EXPECT_NE(err.str().find("python3-matplotlib"), std::string::npos) << err.str();
    }
    fs::remove_all(dir);
}

}  // namespace
