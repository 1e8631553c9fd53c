#pragma once

// Shared by the local service tests: a settable wall clock on a frame clock the test
// advances itself, a quiet captured log, and a data folder for the record files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "engine/time/clock.h"
#include "engine/time/wall_clock.h"
#include "support/temp_dir.h"

namespace platform_test {

class ServiceFixture : public ::testing::Test {
protected:
    ServiceFixture() : dir("mf-services"), wall(frames) {
        log.setEchoToStderr(false);
        log.startCapture();
    }

    // Moves the frame clock (and so the wall clock) on to `seconds` of real time.
    double at(double seconds) {
        if (seconds > frames.realTime()) frames.advance(seconds - frames.realTime());
        return frames.realTime();
    }

    // Every line of a JSON-lines record file.
    std::vector<nlohmann::json> records(const std::string& name) const {
        std::vector<nlohmann::json> out;
        std::ifstream in(dir / name);
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }

    bool logged(std::string_view fragment) const {
        for (const eng::Log::Line& l : log.captured()) {
            if (l.text.find(fragment) != std::string::npos) return true;
        }
        return false;
    }

    test_support::TempDir dir;
    eng::Clock frames;
    eng::SettableWallClock wall;
    eng::Log log;
};

}  // namespace platform_test
