// A settings file that cannot be written: the player keeps seeing their progress, the changes
// wait, the log says so once and then now and then, and saving resumes once writing works.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/settings/settings_store.h"
#include "engine/settings/settings_test_support.h"

namespace {

using eng::SettingsStore;
using settings_test::RawDb;
using settings_test::TempDir;
using settings_test::Unwritable;

size_t errorLines(const eng::Log& log) {
    size_t count = 0;
    for (const auto& line : log.captured()) count += line.level == eng::LogLevel::Error ? 1 : 0;
    return count;
}

struct QuietLog {
    QuietLog() {
        log.setEchoToStderr(false);
        log.startCapture();
    }
    eng::Log log;
};

void saveProgress(const std::filesystem::path& dataDir) {
    QuietLog q;
    auto store = SettingsStore::open(dataDir, q.log);
    store->setInt("level", 16);
    store->setString("mCoin", "33870");
    ASSERT_TRUE(store->commit());
}

TEST(SettingsStoreUnwritable, SavedProgressStaysInSightAndIsSavedOnceWritable) {
    const struct {
        const char* name;
        bool folder;  // the data folder is read-only, else the settings file
    } cases[] = {{"read-only file", false}, {"read-only folder", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto dataDir = dir / "data";
        saveProgress(dataDir);
        {
            Unwritable unwritable(c.folder ? dataDir : dataDir / "settings.db");
            if (!unwritable.works()) GTEST_SKIP() << "writes go through a read-only mode here";
            QuietLog q;
            auto store = SettingsStore::open(dataDir, q.log);
            EXPECT_EQ(store->getInt("level"), 16);
            EXPECT_EQ(store->getString("mCoin"), "33870");
            EXPECT_EQ(store->path(), dataDir / "settings.db");
            EXPECT_TRUE(store->savingFails());
            EXPECT_EQ(errorLines(q.log), 1u);

            store->setInt("level", 17);
            EXPECT_FALSE(store->commit());
            EXPECT_TRUE(store->dirty());
            EXPECT_TRUE(store->savingFails());
            EXPECT_EQ(store->getInt("level"), 17);

            unwritable.restore();
            EXPECT_TRUE(store->commit());
            EXPECT_FALSE(store->dirty());
            EXPECT_FALSE(store->savingFails());
        }
        EXPECT_EQ(settings_test::movedAside(dataDir), std::vector<std::string>{});
        QuietLog q;
        auto store = SettingsStore::open(dataDir, q.log);
        EXPECT_EQ(store->getInt("level"), 17);
        EXPECT_EQ(store->getString("mCoin"), "33870");
        EXPECT_EQ(errorLines(q.log), 0u);
    }
}

// Ten minutes of frames that each change a value while another connection holds the write
// lock: a few failure lines, not one a frame; once the lock goes the changes land.
TEST(SettingsStoreUnwritable, FailuresAreLoggedOnceAndThenAtMostOnceAMinute) {
    TempDir dir;
    QuietLog q;
    auto store = SettingsStore::openFile(dir / "settings.db", q.log);
    RawDb other(dir / "settings.db");
    other.exec("BEGIN IMMEDIATE");

    eng::EngineConfig config;
    config.fixedFrameTime = 1.0 / 60.0;
    eng::Engine engine(config, q.log, store.get());
    constexpr int kMinutes = 10;
    int frame = 0;
    for (; frame < kMinutes * 60 * 60; ++frame) {
        store->setInt("frame", frame);
        engine.runFrame();
    }
    const size_t lines = errorLines(q.log);
    EXPECT_GE(lines, 2u);
    EXPECT_LE(lines, static_cast<size_t>(kMinutes + 1));
    EXPECT_TRUE(q.log.capturedContains("database is locked", eng::LogLevel::Error));
    EXPECT_TRUE(store->dirty());

    other.exec("COMMIT");
    for (int i = 0; i < 20 * 60; ++i) engine.runFrame();
    EXPECT_FALSE(store->dirty());
    EXPECT_EQ(other.value("frame"), std::to_string(frame - 1));
    EXPECT_EQ(errorLines(q.log), lines);
}

}  // namespace
