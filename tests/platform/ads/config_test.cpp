/*
 * Tests how ads.json in a folder becomes an AdsConfig. Each test starts with an empty folder and a
 * capturing log, puts something (or nothing) at that name, calls loadAdsConfig, and then checks
 * the returned values, the log, or both. Two rules run through the cases: input that cannot be
 * used leaves the defaults in place, and a message may name the field or the kind of file but must
 * not show a key or unit from it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/files/data_file.h"
#include "engine/log/log.h"
#include "platform/ads/ads_config.h"
#include "support/named_pipe.h"

namespace {

namespace fs = std::filesystem;

class AdsConfigTest : public ::testing::Test {
protected:
    // The process id keeps test processes running side by side out of each other's folder.
    // Whatever an earlier process with the same id left there is removed first, because the
    // missing-file test needs a folder without ads.json.
    AdsConfigTest() : dir(fs::temp_directory_path() / ("mf_ads_config_" + std::to_string(::getpid()))) {
        log.setEchoToStderr(false);
        log.startCapture();
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~AdsConfigTest() override { fs::remove_all(dir); }

    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // loader runs. Opening it also truncates, so each call replaces the previous content.
    void write(const std::string& text) { std::ofstream(dir / "ads.json") << text; }
    bool logged(std::string_view fragment) { return log.capturedContains(fragment, eng::LogLevel::Info); }

    eng::Log log;
    fs::path dir;
};

TEST_F(AdsConfigTest, MissingFileIsCreatedPrivateWithEmptyKeyAndTheDefaultSimulation) {
    const platform::AdsConfig c = platform::loadAdsConfig(dir, log);
    EXPECT_EQ(c.appKey, "");
    EXPECT_DOUBLE_EQ(c.local.rewardedFillRate, 1.0);
    EXPECT_EQ(c.local.eventLogPath, dir / "ads.jsonl");

    const fs::path file = dir / "ads.json";
    ASSERT_TRUE(fs::exists(file));
    // The mask drops the set-id and sticky bits; what remains must be exactly owner read and
    // write, since the file is meant to hold a key.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    std::ifstream in(file);
    const nlohmann::json doc = nlohmann::json::parse(in);
    EXPECT_EQ(doc["appKey"], "");
    EXPECT_TRUE(doc["adUnits"].contains("rewardedVideo"));
    EXPECT_EQ(doc["local"]["bannerFillRate"], 1.0);
}

TEST_F(AdsConfigTest, ReadsKeyUnitsAndSimulationWithoutLoggingThem) {
    // The key and units all carry the same marker, so one search per log line covers them. The
    // interstitial unit is left out and must come back empty, and "eventLog": false must give an
    // empty path.
    write(R"({"appKey": "abc-SECRET", "adUnits": {"rewardedVideo": "rv-SECRET", "banner": "bn-SECRET"},
              "local": {"seed": 42, "rewardedFillRate": 0.25, "loadSeconds": 2, "eventLog": false}})");
    const platform::AdsConfig c = platform::loadAdsConfig(dir, log);
    EXPECT_EQ(c.appKey, "abc-SECRET");
    EXPECT_EQ(c.rewardedVideoUnit, "rv-SECRET");
    EXPECT_EQ(c.interstitialUnit, "");
    EXPECT_EQ(c.bannerUnit, "bn-SECRET");
    EXPECT_EQ(c.local.seed, 42u);
    EXPECT_DOUBLE_EQ(c.local.rewardedFillRate, 0.25);
    EXPECT_DOUBLE_EQ(c.local.loadSeconds, 2.0);
    EXPECT_TRUE(c.local.eventLogPath.empty());
    for (const auto& line : log.captured()) EXPECT_EQ(line.text.find("SECRET"), std::string::npos) << line.text;
}

TEST_F(AdsConfigTest, BadFieldsKeepTheirDefaultsAndNameTheFieldNotTheValue) {
    // Each text breaks one thing: a wrong type, a value out of range (a rate of 1.5, a wait of 0,
    // a seed of -3), a root that is no object, or JSON that is cut off. The seed must stay 1, so
    // -3 may not wrap round into a huge unsigned number.
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({"appKey": 12345678})", "\"appKey\""},
        {R"({"local": {"rewardedFillRate": 1.5}})", "\"rewardedFillRate\""},
        {R"({"local": {"loadSeconds": 0}})", "\"loadSeconds\""},
        {R"({"local": {"seed": -3}})", "\"seed\""},
        {R"({"local": {"eventLog": "yes"}})", "\"eventLog\""},
        {R"(["not", "an", "object"])", "not a JSON object"},
        {R"({"appKey": "x-SECRET",)", "not a JSON object"},
    };
    for (const auto& c : cases) {
        write(c.text);
        const platform::AdsConfig config = platform::loadAdsConfig(dir, log);
        EXPECT_TRUE(logged(c.field)) << c.text;
        EXPECT_DOUBLE_EQ(config.local.rewardedFillRate, 1.0) << c.text;
        EXPECT_DOUBLE_EQ(config.local.loadSeconds, platform::LocalAdsOptions{}.loadSeconds) << c.text;
        EXPECT_EQ(config.local.seed, 1u) << c.text;
    }
    // The capture has run since the constructor, so this goes over the messages of all the cases
    // together.
    for (const auto& line : log.captured()) {
        EXPECT_EQ(line.text.find("12345678"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("SECRET"), std::string::npos) << line.text;
    }
}

// What stands at ads.json is never taken for the config unless it is a regular
// file that can be read whole: one line says why, the defaults hold, and
// nothing waits on a named pipe or a device.
TEST_F(AdsConfigTest, ANameThatIsNoReadableFileGivesOneLineAndTheDefaults) {
    using namespace std::chrono_literals;
    const fs::path file = dir / "ads.json";
    // The garbage text is built with an explicit length because it begins with a zero byte, where
    // a plain C string would end. The large file is one byte over the read limit, the smallest
    // size that has to be refused.
    const struct {
        const char* what;
        std::function<void()> make;
        const char* why;
    } cases[] = {
        {"directory", [&] { fs::create_directory(file); }, "ads.json is a directory"},
        {"named pipe", [&] { test_support::makeNamedPipe(file); }, "ads.json is a named pipe"},
        {"device", [&] { fs::create_symlink("/dev/zero", file); }, "ads.json is a device"},
        {"garbage", [&] { std::ofstream(file) << std::string("\x00\xff\x1b[2J{", 7); }, "is not a JSON object"},
        {"too large", [&] { std::ofstream(file) << std::string(eng::kDataFileReadLimit + 1, ' '); },
         "ads.json is larger than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the symlink itself, not the device it points to.
        fs::remove_all(file);
        c.make();
        // Starts the capture anew for each case, so the count of one line below covers this load
        // alone.
        log.startCapture();
        platform::AdsConfig config;
        // A value the loader would not return, so the empty key checked below must come from the
        // call.
        config.appKey = "unset";
        EXPECT_TRUE(test_support::returnsWithin(2s, {file}, [&] { config = platform::loadAdsConfig(dir, log); }));
        EXPECT_EQ(config.appKey, "");
        EXPECT_DOUBLE_EQ(config.local.rewardedFillRate, 1.0);
        EXPECT_EQ(config.local.eventLogPath, dir / "ads.jsonl");
        const auto lines = log.captured();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].text.find(c.why), std::string::npos) << lines[0].text;
        EXPECT_NE(lines[0].text.find("using built-in defaults"), std::string::npos) << lines[0].text;
    }
}

TEST_F(AdsConfigTest, TheFolderNameIsShownWithItsControlBytesEscaped) {
    const fs::path odd = dir / "a\nb";
    // A directory at ads.json is a simple way to get a message that contains the path. The newline
    // in the folder name has to appear as a backslash and an n, so the message stays on one line.
    fs::create_directories(odd / "ads.json");
    platform::loadAdsConfig(odd, log);
    const auto lines = log.captured();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("a\\nb/ads.json is a directory"), std::string::npos) << lines[0].text;
}

}  // namespace
