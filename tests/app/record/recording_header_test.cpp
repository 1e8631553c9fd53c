/*
 * Writes a recording header from launch options, a settings store and a clock, checks its text,
 * then runs it as a script to see that it restores the same state. The header clears the store,
 * sets the values in key order and puts the clock last. An entry that a script line cannot carry
 * becomes a comment, so the script still runs.
 */
#include "app/record/recording_header.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/script/script_parser.h"
#include "app/script/script_runner.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/settings/settings_store.h"
#include "engine/time/wall_clock.h"

namespace {

// Members are built in the order they are declared: the log before the store and the engine that
// take it, and the engine before the clock that uses its time.
struct Header : ::testing::Test {
    Header() { log.setEchoToStderr(false); }
    eng::Log log;
    std::unique_ptr<eng::SettingsStore> played = eng::SettingsStore::openInMemory(log);
    eng::Engine engine{eng::EngineConfig{}, log, nullptr};
    eng::SettableWallClock clock{engine.time(), eng::CivilTime{2026, 3, 4, 18, 22, 10}};
};

TEST_F(Header, ItNamesTheSetUpAndEveryValueAScriptLineCanCarry) {
    // The value decides the form of its line. Empty text, outer spaces and newlines need the
    // quoted form. latin1 and plainbytes share the byte e9: the newline in latin1 calls for
    // quotes, which need UTF-8, while plainbytes goes out raw on a plain line.
    played->setInt("level", 12);
    played->setFloat("volume", 0.1f);
    played->setString("board", "2,0,near,0_3,0,near,0");
    played->setString("empty", "");
    played->setString("padded", " two\nlines ");
    played->setString("odd key", "1");
    played->setString("latin1", "caf\xe9\n");
    played->setString("plainbytes", "caf\xe9");
    app::AppOptions options;
    options.seed = 9;
    options.noAds = true;
    options.level = 3;

    const std::string header = app::record::recordingHeader(options, *played, clock);
    const std::string body = header.substr(header.find("launch"));
    EXPECT_EQ(body,
              "launch 9 no-ads level 3\n"
              "prefs-clear\n"
              "prefs-set board string 2,0,near,0_3,0,near,0\n"
              "prefs-set-quoted empty \"\"\n"
              "# left out: the value of latin1 is not UTF-8 text\n"
              "prefs-set level int 12\n"
              "# left out: the key odd key cannot be written on a script line\n"
              "prefs-set-quoted padded \" two\\nlines \"\n"
              "prefs-set plainbytes string caf\xe9\n"
              "prefs-set volume float 0.1\n"
              "clock set 2026-03-04 18:22:10\n");

    // Replayed over a store holding something else, it leaves the values it carries.
    auto replayed = eng::SettingsStore::openInMemory(log);
    replayed->setInt("stale", 1);
    eng::Engine replay{eng::EngineConfig{}, log, replayed.get()};
    eng::SettableWallClock replayClock{replay.time()};
    // The runner gets just the engine and the output, so the clock line has to reach replayClock
    // through this service.
    replay.setService<eng::SettableWallClock>(&replayClock);
    std::ostringstream out;
    app::script::ScriptRunner runner(replay, out);
    const auto error = runner.runText(header);
    ASSERT_FALSE(error) << app::script::describe(*error);
    // The header left these two out, so they have to go before the stores can match.
    played->deleteKey("odd key");
    played->deleteKey("latin1");
    EXPECT_EQ(replayed->entries(), played->entries());
    EXPECT_EQ(replayClock.now().local, (eng::CivilTime{2026, 3, 4, 18, 22, 10}));
}

}  // namespace
