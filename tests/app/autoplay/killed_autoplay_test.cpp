#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_test_support.h"
#include "engine/core/random.h"
#include "engine/settings/settings_store.h"
#include "engine/settings/settings_test_support.h"

namespace {

// A real autoplay run killed with -9 at moments drawn from a seeded generator, round after round
// on one data folder: the file stays whole (nothing is moved aside) and the saved level never
// goes back.
TEST(KilledAutoplayTest, TheStoreStaysWholeAndTheLevelNeverGoesBack) {
    app_test::TempDir data;
    const std::string dir = data.path().string();
    eng::Random random(20240611);
    constexpr int kRounds = 5;
    int level = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        {
            app_test::RunningBinary run({"--data-dir", dir, "--autoplay", "1000", "--seed", std::to_string(round + 1)});
            const int lines = random.rangeInt(1, 4);
            for (int i = 0; i < lines; ++i) ASSERT_NE(run.readLine(), "") << "the run ended before line " << i + 1;
            run.killHard();
        }
        EXPECT_EQ(settings_test::RawDb(data / "settings.db").text("PRAGMA integrity_check"), "ok");
        eng::Log log;
        log.setEchoToStderr(false);
        log.startCapture();
        auto store = eng::SettingsStore::open(data.path(), log);
        EXPECT_EQ(log.errorCount(), 0u);
        EXPECT_EQ(settings_test::movedAside(data.path()), std::vector<std::string>{});
        const int saved = store->getInt("level", 0);
        EXPECT_GE(saved, level);
        level = saved;
    }
    EXPECT_GT(level, 0) << "no level was ever saved";
}

}  // namespace
