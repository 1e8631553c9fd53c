/*
 * Loads the services configuration from a temporary folder in many states: empty, complete, partly
 * wrong, left from an older layout, or blocked by something that is not a regular file. Loading
 * always yields a usable config, because whatever cannot be read falls back to a default, and the
 * log names the reason without the value. The captured log is therefore checked as closely as the
 * config itself. The last test changes single settings by their dotted path, as scripts do, and
 * compares the composed text before and after.
 */
#include "platform/config/services_config.h"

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
#include "platform/config/service_setting.h"
#include "support/named_pipe.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class ServicesConfigTest : public ::testing::Test {
protected:
    ServicesConfigTest() : dir("mf-services-config") {
        // Capturing starts before the first load, so the searches for leaked values cover every
        // line a test causes.
        log.setEchoToStderr(false);
        log.startCapture();
    }

    void write(const std::string& text, const char* name = "services.json") { std::ofstream(dir / name) << text; }
    bool logged(std::string_view fragment) { return log.capturedContains(fragment, eng::LogLevel::Info); }

    eng::Log log;
    test_support::TempDir dir;
};

TEST_F(ServicesConfigTest, MissingFileIsCreatedPrivateWithLocalKeysAndTheDefaultSimulation) {
    // The folder is still empty, so this one call both returns the defaults and writes them to
    // disk.
    const platform::ServicesConfig c = platform::loadServicesConfig(dir.path(), log);
    EXPECT_EQ(c.ads.appKey, "local-ads-app-key");
    EXPECT_EQ(c.appOpen.tiers[2].id, "local-app-open-tier-3");
    EXPECT_DOUBLE_EQ(c.ads.local.rewardedFillRate, 1.0);
    EXPECT_EQ(c.analytics.status, platform::DependencyStatus::Available);
    // Record paths are built from the folder that was loaded, not read from the file.
    EXPECT_EQ(c.ads.local.eventLogPath, dir / "ads.jsonl");
    EXPECT_EQ(c.analytics.recordPath, dir / "analytics.jsonl");

    const fs::path file = dir / "services.json";
    ASSERT_TRUE(fs::exists(file));
    // The mask covers the bits for owner, group and others, so the file must be exactly 0600. Read
    // access for the group alone would fail, because the file is where the keys are kept.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    std::ifstream in(file);
    const nlohmann::json doc = nlohmann::json::parse(in);
    EXPECT_EQ(doc["ads"]["appKey"], "local-ads-app-key");
    EXPECT_EQ(doc["ads"]["fill"]["banner"], 1.0);
    EXPECT_EQ(doc["appOpen"]["adUnits"]["tier1"], "local-app-open-tier-1");
    EXPECT_EQ(doc["analytics"]["status"], "available");
    EXPECT_TRUE(doc["ads"]["revenue"].contains("rewardedVideo"));
    EXPECT_FALSE(fs::exists(dir / "ads.json")) << "the older file is not made any more";
}

TEST_F(ServicesConfigTest, ReadsKeysUnitsAndSimulationWithoutLoggingThem) {
    // Sets some fields of each section and leaves out others, to show that a partly filled section
    // is merged with the defaults field by field. Each key and unit id contains SECRET, which the
    // search at the end looks for.
    write(R"({"ads": {"appKey": "abc-SECRET", "adUnits": {"rewardedVideo": "rv-SECRET", "banner": "bn-SECRET"},
                      "fill": {"rewardedVideo": 0.25}, "revenue": {"banner": null}, "loadSeconds": 2},
              "appOpen": {"adUnits": {"tier2": "t2-SECRET"}, "fill": {"tier1": 0}, "paidMicros": 77},
              "analytics": {"status": "update_required", "checkSeconds": 5},
              "attribution": {"devKey": "dk-SECRET", "appId": "id-SECRET"},
              "adQuality": {"initSucceeds": false}, "records": false})");
    const platform::ServicesConfig c = platform::loadServicesConfig(dir.path(), log);
    EXPECT_EQ(c.ads.appKey, "abc-SECRET");
    EXPECT_EQ(c.ads.rewardedVideoUnit, "rv-SECRET");
    // The file does not name this unit, so it keeps its default although its two neighbours were
    // set.
    EXPECT_EQ(c.ads.interstitialUnit, "local-interstitial");
    EXPECT_EQ(c.ads.bannerUnit, "bn-SECRET");
    EXPECT_DOUBLE_EQ(c.ads.local.rewardedFillRate, 0.25);
    // A JSON null clears the revenue, which is different from leaving the field out: a missing
    // field keeps the default.
    EXPECT_FALSE(c.ads.local.bannerRevenue.has_value());
    EXPECT_DOUBLE_EQ(c.ads.local.loadSeconds, 2.0);
    EXPECT_EQ(c.appOpen.tiers[1].id, "t2-SECRET");
    // The numbered names map to a zero-based array: tier1 is tiers[0] and tier2, checked above, is
    // tiers[1].
    EXPECT_DOUBLE_EQ(c.appOpen.tiers[0].fillRate, 0.0);
    EXPECT_EQ(c.appOpen.paidMicros, 77);
    EXPECT_EQ(c.analytics.status, platform::DependencyStatus::UpdateRequired);
    EXPECT_DOUBLE_EQ(c.analytics.checkSeconds, 5.0);
    EXPECT_EQ(c.attribution.devKey, "dk-SECRET");
    EXPECT_FALSE(c.adQuality.initSucceeds);
    // Setting records to false shows up as empty paths in the single services.
    EXPECT_TRUE(c.ads.local.eventLogPath.empty());
    EXPECT_TRUE(c.appOpen.recordPath.empty());
    for (const auto& line : log.captured()) EXPECT_EQ(line.text.find("SECRET"), std::string::npos) << line.text;
}

TEST_F(ServicesConfigTest, BadFieldsKeepTheirDefaultsAndNameTheFieldNotTheValue) {
    // Each text has one fault: a wrong type, a number out of range, a name in the wrong case, or a
    // document that is no object at all. A fill rate of 1.5 lies above 1, a load time of 0 is not
    // allowed, and 2.5 is not a whole number of micros.
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({"ads": {"appKey": 12345678}})", "\"ads.appKey\""},
        {R"({"ads": {"fill": {"rewardedVideo": 1.5}}})", "\"ads.fill.rewardedVideo\""},
        {R"({"ads": {"loadSeconds": 0}})", "\"ads.loadSeconds\""},
        {R"({"ads": {"revenue": {"banner": -1}}})", "\"ads.revenue.banner\""},
        {R"({"appOpen": {"paidMicros": 2.5}})", "\"appOpen.paidMicros\""},
        {R"({"analytics": {"status": "Available"}})", "\"analytics.status\""},
        {R"({"records": "yes"})", "\"records\""},
        {R"(["not", "an", "object"])", "not a JSON object"},
        {R"({"ads": {"appKey": "x-SECRET",)", "not a JSON object"},
    };
    for (const auto& c : cases) {
        write(c.text);
        const platform::ServicesConfig config = platform::loadServicesConfig(dir.path(), log);
        EXPECT_TRUE(logged(c.field)) << c.text;
        // Every case checks the same fields, so a bad value must leave its own field and the
        // others at their defaults.
        EXPECT_EQ(config.ads.appKey, "local-ads-app-key") << c.text;
        EXPECT_DOUBLE_EQ(config.ads.local.rewardedFillRate, 1.0) << c.text;
        // Compares with freshly built options instead of a literal, so the test still holds when a
        // default changes.
        EXPECT_DOUBLE_EQ(config.ads.local.loadSeconds, platform::LocalAdsOptions{}.loadSeconds) << c.text;
        EXPECT_EQ(config.ads.local.bannerRevenue, platform::LocalAdsOptions{}.bannerRevenue) << c.text;
        EXPECT_EQ(config.analytics.status, platform::DependencyStatus::Available) << c.text;
        EXPECT_TRUE(config.records) << c.text;
    }
    for (const auto& line : log.captured()) {
        // A refused value may be a real key typed in the wrong form, so the log must not repeat
        // it. Here 12345678 stands where the app key should be a string.
        EXPECT_EQ(line.text.find("12345678"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("SECRET"), std::string::npos) << line.text;
    }
}

// An installation from before services.json keeps its ad settings: they are taken
// into a new services.json once, and ads.json is left alone.
TEST_F(ServicesConfigTest, TheOlderAdsFileIsTakenOverIntoANewServicesFile) {
    // The older layout has appKey at the top level and the simulation under "local", with names of
    // its own such as interstitialFillRate.
    const std::string legacy = R"({"appKey": "old-SECRET", "adUnits": {"interstitial": "in-SECRET"},
        "local": {"seed": 42, "interstitialFillRate": 0.5, "rewardedSeconds": 9, "eventLog": false}})";
    write(legacy, "ads.json");
    const platform::ServicesConfig c = platform::loadServicesConfig(dir.path(), log);
    EXPECT_EQ(c.ads.appKey, "old-SECRET");
    EXPECT_EQ(c.ads.interstitialUnit, "in-SECRET");
    EXPECT_EQ(c.ads.rewardedVideoUnit, "local-rewarded-video");
    EXPECT_DOUBLE_EQ(c.ads.local.interstitialFillRate, 0.5);
    EXPECT_DOUBLE_EQ(c.ads.local.rewardedSeconds, 9.0);
    // The older eventLog switch covered the ad events; taken over, it becomes the records switch
    // for all services.
    EXPECT_FALSE(c.records);
    EXPECT_TRUE(logged("made from the ad settings of"));

    std::ifstream in(dir / "ads.json");
    // Compares the whole text, so even a rewrite with the same meaning but other spacing would
    // fail.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), legacy);
    // The next run reads services.json alone, even with ads.json changed.
    write(R"({"appKey": "newer"})", "ads.json");
    const platform::ServicesConfig again = platform::loadServicesConfig(dir.path(), log);
    // c was built from ads.json and again from the new services.json. Equal composed texts show
    // that the settings survived being written, and that the "newer" key was not picked up.
    EXPECT_EQ(platform::composeServicesConfig(again), platform::composeServicesConfig(c));
    for (const auto& line : log.captured()) EXPECT_EQ(line.text.find("SECRET"), std::string::npos) << line.text;
}

// What stands at services.json is never taken for the config unless it is a regular
// file that can be read whole: one line says why, the defaults hold, and nothing
// waits on a named pipe or a device.
TEST_F(ServicesConfigTest, ANameThatIsNoReadableFileGivesOneLineAndTheDefaults) {
    using namespace std::chrono_literals;
    const fs::path file = dir / "services.json";
    // Opening a named pipe without a writer can block and /dev/zero has no end, so what stands at
    // the name must be known before it is read. The garbage is built with an explicit length of 7,
    // because it begins with a zero byte that would otherwise end the string at once. The last
    // case is one byte over the read limit.
    const struct {
        const char* what;
        std::function<void()> make;
        const char* why;
    } cases[] = {
        {"directory", [&] { fs::create_directory(file); }, "services.json is a directory"},
        {"named pipe", [&] { test_support::makeNamedPipe(file); }, "services.json is a named pipe"},
        {"device", [&] { fs::create_symlink("/dev/zero", file); }, "services.json is a device"},
        {"garbage", [&] { std::ofstream(file) << std::string("\x00\xff\x1b[2J{", 7); }, "is not a JSON object"},
        {"too large", [&] { std::ofstream(file) << std::string(eng::kDataFileReadLimit + 1, ' '); },
         "services.json is larger than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // remove_all also clears away a directory, and for the symlink it removes the link and not
        // its target.
        fs::remove_all(file);
        c.make();
        // Starts the capture afresh, so the count of one line below is for this case alone.
        log.startCapture();
        platform::ServicesConfig config;
        // A marker that no load returns, so the check below proves that the load finished and
        // assigned its result.
        config.ads.appKey = "unset";
        EXPECT_TRUE(
            test_support::returnsWithin(2s, {file}, [&] { config = platform::loadServicesConfig(dir.path(), log); }));
        EXPECT_EQ(config.ads.appKey, "local-ads-app-key");
        EXPECT_DOUBLE_EQ(config.ads.local.rewardedFillRate, 1.0);
        EXPECT_EQ(config.ads.local.eventLogPath, dir / "ads.jsonl");
        const auto lines = log.captured();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].text.find(c.why), std::string::npos) << lines[0].text;
        EXPECT_NE(lines[0].text.find("using built-in defaults"), std::string::npos) << lines[0].text;
    }
}

TEST_F(ServicesConfigTest, TheFolderNameIsShownWithItsControlBytesEscaped) {
    const fs::path odd = dir / "a\nb";
    // Creates the odd folder and, inside it, a directory in place of the config, which is a simple
    // way to get a log line that names the path.
    fs::create_directories(odd / "services.json");
    platform::loadServicesConfig(odd, log);
    const auto lines = log.captured();
    ASSERT_EQ(lines.size(), 1u);
    // The newline in the name appears as a backslash and an n. Written raw, it would split one
    // message over two lines.
    EXPECT_NE(lines[0].text.find("a\\nb/services.json is a directory"), std::string::npos) << lines[0].text;
}

TEST(ServiceSettingTest, ScriptsSetSimulationSettingsInRangeAndNeverKeys) {
    // Settings that steer the simulation are accepted within their range. Keys, unit ids and the
    // records switch are refused whatever the value, and so is a path that stops at a group, such
    // as ads.fill. "none" clears a revenue, while "0" sets it to zero.
    const struct {
        const char* path;
        const char* value;
        bool takes;
    } cases[] = {
        {"ads.fill.banner", "0", true},
        {"ads.fill.banner", "1.01", false},
        {"ads.fill.banner", "nan", false},
        {"ads.loadSeconds", "0", false},
        {"ads.revenue.rewardedVideo", "none", true},
        {"ads.revenue.rewardedVideo", "0", true},
        {"appOpen.fill.tier2", "0.5", true},
        {"appOpen.paidMicros", "12.5", false},
        {"analytics.status", "unavailable", true},
        {"analytics.status", "sometimes", false},
        {"adQuality.initSucceeds", "false", true},
        {"adQuality.initSucceeds", "0", false},
        {"ads.appKey", "stolen", false},
        {"appOpen.adUnits.tier1", "x", false},
        {"attribution.devKey", "x", false},
        {"records", "false", false},
        {"ads.fill", "0", false},
        {"nothing", "0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.value);
        platform::ServicesConfig config = platform::defaultServicesConfig({});
        const std::string before = platform::composeServicesConfig(config);
        const auto error = platform::applyServiceSetting(config, c.path, c.value);
        // The returned optional holds the error text, so an empty one means the setting was taken.
        EXPECT_EQ(!error, c.takes) << error.value_or("");
        // A refused setting must leave the config untouched. An accepted one must change the
        // composed text, so the accepted values in the table have to differ from the defaults.
        EXPECT_EQ(platform::composeServicesConfig(config) != before, c.takes);
    }
    platform::ServicesConfig config;
    ASSERT_FALSE(platform::applyServiceSetting(config, "ads.fill.interstitial", "0.125"));
    EXPECT_DOUBLE_EQ(config.ads.local.interstitialFillRate, 0.125);
    ASSERT_FALSE(platform::applyServiceSetting(config, "analytics.status", "missing"));
    EXPECT_EQ(config.analytics.status, platform::DependencyStatus::Missing);
}

}  // namespace
