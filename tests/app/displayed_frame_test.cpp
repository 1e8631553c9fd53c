// A fight at double speed runs two fixed steps per displayed frame: the same seeded
// level ends in half the displayed frames and leaves exactly the same saved state.
#include "app/displayed_frame.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/app_test_support.h"
#include "app/command_line.h"
#include "app/prefs_command.h"
#include "app/script/script_runner.h"
#include "app/session.h"
#include "engine/log/log.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"

namespace {

struct PlayedLevel {
    std::string prefs;        // `prefs list`, less the speed switch's own key
    uint64_t resultStep = 0;  // the engine frame at which the result was declared
    int displayedFrames = 0;  // displayed frames from Fight to the result
    bool won = false;
};

// Level 7 with eight heroes, from Fight to the result and on through the result
// panel's settlement and its continue button, every frame a displayed one.
PlayedLevel playLevel(bool doubleSpeed) {
    app_test::TempDir dir;
    eng::Log log;
    log.setEchoToStderr(false);
    app::AppOptions options;
    options.mode = app::RunMode::Headless;
    options.dataDir = dir.path();
    options.seed = 5;
    app::Session session(options, dir.path(), log);
    session.start();
    eng::Engine& engine = session.engine();
    std::ostringstream out;
    app::script::ScriptRunner runner(engine, out);
    const std::string setUp = std::string(doubleSpeed ? "prefs-set BattleSpeed int 2\n" : "") +
                              "seed 5\n"
                              "prefs-set FirstGame int 1\n"
                              "prefs-set Tutorial int 1\n"
                              "prefs-set TutorialSkill int 1\n"
                              "prefs-set level int 6\n"
                              "prefs-set mCoin string 500\n"
                              "prefs-set ListContainerPlayer string "
                              "0,0,far,2_1,0,near,2_2,0,phep,1_3,0,near,2_4,0,far,2_1,1,near,1_2,1,near,1_3,1,near,1\n"
                              "load SceneGame\n"
                              "wait 1\n"
                              "press PressFight\n";
    PlayedLevel played;
    const auto error = runner.runText(setUp);
    EXPECT_FALSE(error) << app::script::describe(*error);
    if (error) return played;

    const game::GameManager* gm = session.game().gameManager.get();
    for (; gm != nullptr && !gm->isWinGame && !gm->isLoseGame && played.displayedFrames < 60 * 120;
         ++played.displayedFrames) {
        app::runDisplayedFrame(engine);
    }
    EXPECT_TRUE(gm != nullptr && (gm->isWinGame || gm->isLoseGame)) << "the fight ended";
    if (gm == nullptr) return played;
    played.won = gm->isWinGame;
    played.resultStep = engine.frameCount();
    // The result panel opens 3.5 s later and settles the level; then on to the next one.
    while (engine.frameCount() < played.resultStep + 60 * 4) app::runDisplayedFrame(engine);
    EXPECT_EQ(engine.frameCount(), played.resultStep + 60 * 4) << "the panel runs one step a frame";
    const auto next = runner.runText(std::string("press ") + "PressReplay\nframes 60\n");
    EXPECT_FALSE(next) << app::script::describe(*next);

    std::ostringstream listed, errors;
    app::runPrefs(app::PrefsRequest{}, session.settings(), listed, errors);
    std::istringstream lines(listed.str());
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("BattleSpeed ", 0) != 0) played.prefs += line + "\n";
    }
    return played;
}

TEST(DisplayedFrame, ALevelAtDoubleSpeedEndsInHalfTheFramesWithTheSameSavedState) {
    const PlayedLevel normal = playLevel(false);
    const PlayedLevel fast = playLevel(true);
    ::testing::Test::RecordProperty("normalFrames", normal.displayedFrames);
    ::testing::Test::RecordProperty("doubleSpeedFrames", fast.displayedFrames);
    ASSERT_GT(normal.displayedFrames, 300) << "a real fight, several seconds long";
    EXPECT_EQ(fast.won, normal.won);
    EXPECT_EQ(fast.resultStep, normal.resultStep);
    EXPECT_NEAR(fast.displayedFrames, normal.displayedFrames / 2.0, 1.0);
    EXPECT_NE(normal.prefs.find("level int 7"), std::string::npos) << normal.prefs;
    EXPECT_EQ(fast.prefs, normal.prefs);
}

}  // namespace
