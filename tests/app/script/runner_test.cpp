#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/support/sandbox_fixture.h"
#include "engine/audio/audio_system.h"
#include "engine/input/pointer.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_panel.h"

namespace {

using ScriptRunnerTest = SandboxTest;

struct FailCase {
    std::string line;
    std::string message;
};

// Each failing command is alone on line 1: it must fail before feeding input or
// running a frame.
TEST_F(ScriptRunnerTest, ACommandOnAMissingOrUnusableTargetFailsWithoutRunningFrames) {
    const std::vector<FailCase> cases = {
        {"press Nope", "press: no active button named 'Nope'"},
        {"press PressCloseSetting", "press: button 'PressCloseSetting' is hidden"},
        {"press Coin_Txt", "press: no active button named 'Coin_Txt'"},
        {"print-text Nope", "print-text: no object named 'Nope'"},
        {"print-text Board", "print-text: 'Board' has no text"},
        {"print-active Nope", "print-active: no object named 'Nope'"},
        {"load Nowhere", "load: no scene named 'Nowhere'"},
        {"drag-cell 2 0 5 0", "no active cell named 'Ground (5,0)'"},
        {"line-cells 2 0 2 1 2 3", "no active cell named 'Ground (2,3)'"},
        {"tap-world 0 0 -20", "(0, 0, -20) is behind the camera"},
        {"tap-world 40 0 0", "(40, 0, 0) is off the screen"},
        {"press Nope\x1b[2J", "press: no active button named 'Nope\\x1b[2J'"},
        {"print-active \x01Nope", "print-active: no object named '\\x01Nope'"},
    };
    for (const FailCase& c : cases) {
        SCOPED_TRACE(c.line);
        const auto error = run(c.line);
        ASSERT_TRUE(error);
        EXPECT_EQ(app::script::describe(*error), "script error: line 1: " + c.message);
    }
    EXPECT_EQ(engine.frameCount(), 0u);
    EXPECT_EQ(out.str(), "");
}

TEST_F(ScriptRunnerTest, TheScriptStopsAtTheFailingLine) {
    const auto error =
        run("print-pref coins\n\npress PressAddCoin\npress Missing\npress PressAddCoin\nprint-pref coins\n");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->line, 4);
    EXPECT_EQ(out.str(), "coins=<unset>\n");
    EXPECT_EQ(store->getInt("coins"), 10);
}

TEST_F(ScriptRunnerTest, PressingANonInteractableButtonIsAnError) {
    object("PressAddCoin").getComponent<eng::UiButton>()->interactable = false;
    const auto error = run("press PressAddCoin");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, "press: button 'PressAddCoin' is not interactable");
    EXPECT_FALSE(store->hasKey("coins"));
}

TEST_F(ScriptRunnerTest, ADragThatStartsOffTheHeroLeavesItInPlace) {
    ASSERT_FALSE(run("drag-cell 0 0 4 2\ndump"));
    EXPECT_NE(out.str().find("hero [Player] on Ground (2,0) at (0.00, 0.77, -4.60)"), std::string::npos) << out.str();
}

TEST_F(ScriptRunnerTest, PrefsSetReachesTheStoreAndPrintPrefShowsItsText) {
    ASSERT_FALSE(
        run("prefs-set speed float 1.25\nprefs-set name string Ann Lee\nprefs-set coins int 5\n"
            "print-pref speed\nprint-pref name\nprint-pref coins\nprint-pref none\n"));
    EXPECT_EQ(out.str(), "speed=1.25\nname=Ann Lee\ncoins=5\nnone=<unset>\n");
    EXPECT_FLOAT_EQ(store->getFloat("speed"), 1.25f);
}

// print-sounds lists the clips started since it last ran, oldest first; when more
// started than the audio log keeps, the ones it lost are counted ahead of the rest.
TEST_F(ScriptRunnerTest, PrintSoundsListsTheClipsStartedSinceItLastRan) {
    eng::AudioSystem& audio = engine.audio();
    audio.registerClip("beep", 0.1);
    audio.registerClip("boom", 0.1);
    ASSERT_FALSE(run("print-sounds"));  // whatever the sandbox started
    out.str("");

    audio.play("beep");
    audio.play("boom");
    audio.play("beep");
    ASSERT_FALSE(run("print-sounds\nprint-sounds\n"));
    EXPECT_EQ(out.str(), "sounds: beep boom beep\nsounds: (none)\n");

    out.str("");
    const size_t many = eng::AudioSystem::kPlayedLogSize + 3;
    std::string expected = "sounds: (3 not kept)";
    for (size_t i = 0; i < many; ++i) {
        const char* clip = i % 4 == 0 ? "boom" : "beep";
        audio.play(clip);
        if (i >= 3) expected += std::string(" ") + clip;
    }
    ASSERT_FALSE(run("print-sounds"));
    EXPECT_EQ(out.str(), expected + "\n");
}

// `pointer` takes canvas units (origin bottom-left) and only queues its event: the next
// frame latches it, so a press and release before one frame click as a tap does.
TEST_F(ScriptRunnerTest, PointerEventsAtCanvasPointsReachTheEnginePointerAtTheNextFrame) {
    ASSERT_FALSE(run("pointer down 100 200"));
    EXPECT_EQ(engine.frameCount(), 0u);
    EXPECT_FALSE(engine.pointer().pressed());
    ASSERT_FALSE(run("frames 1"));
    EXPECT_TRUE(engine.pointer().pressed());
    EXPECT_EQ(engine.pointer().position(), glm::vec2(100.0f, 760.0f));
    ASSERT_FALSE(run("pointer move 110 210\npointer up 120 220\nframes 1"));
    EXPECT_TRUE(engine.pointer().released());
    EXPECT_EQ(engine.pointer().position(), glm::vec2(120.0f, 740.0f));

    // PressAddCoin sits 130 units left of the middle, 90 up from the bottom.
    ASSERT_FALSE(run("pointer down 140 90\npointer up 140 90\nframes 1\nprint-pref coins"));
    EXPECT_EQ(out.str(), "coins=10\n");

    const auto off = run("pointer move 540.5 10");
    ASSERT_TRUE(off);
    EXPECT_EQ(off->message, "pointer: (540.5, 10) is off the canvas (540 x 960)");
}

// The window's press guard forgets a press whose button changed under the finger;
// `cancel-press` does the same, so the release clicks nothing.
TEST_F(ScriptRunnerTest, CancelPressMakesTheReleaseClickNothing) {
    ASSERT_FALSE(run("pointer down 140 90\nframes 1\ncancel-press\npointer up 140 90\nframes 1\nprint-pref coins"));
    ASSERT_FALSE(run("pointer down 140 90\nframes 1\npointer up 140 90\nframes 1\nprint-pref coins"));
    EXPECT_EQ(out.str(), "coins=<unset>\ncoins=10\n");
}

TEST_F(ScriptRunnerTest, BackClosesTheTopPanelThroughItsCloseButton) {
    object("SettingPanel").getComponent<eng::UiPanel>()->closeButton = object("PressCloseSetting").ref();
    ASSERT_FALSE(run("press PressOpenSetting\nprint-active SettingPanel\nback\nprint-active SettingPanel"));
    EXPECT_EQ(out.str(), "SettingPanel: true\nSettingPanel: false\n");
}

TEST_F(ScriptRunnerTest, PrefsClearEmptiesTheStore) {
    ASSERT_FALSE(run("prefs-set a int 1\nprefs-set-quoted b \"\"\nprefs-clear\nprint-pref a\nprint-pref b"));
    EXPECT_EQ(out.str(), "a=<unset>\nb=<unset>\n");
    EXPECT_TRUE(store->entries().empty());
}

// A recorded play's lines that only make sense where it was made fail instead of
// silently replaying something else.
TEST_F(ScriptRunnerTest, AdCloseWithNoAdAndLaunchAfterFramesAreErrors) {
    const auto noAd = run("ad-close");
    ASSERT_TRUE(noAd);
    EXPECT_EQ(noAd->message, "ad-close: no full-screen ad is showing");
    ASSERT_FALSE(run("launch 1")) << "nothing has run yet";
    ASSERT_FALSE(run("frames 1"));
    const auto late = run("launch 1");
    ASSERT_TRUE(late);
    EXPECT_EQ(late->message, "launch: the run has started already (it must come before any frame)");
}

TEST_F(ScriptRunnerTest, SeedReseedsTheEngineGenerator) {
    ASSERT_FALSE(run("seed 99"));
    eng::Random expected(99);
    EXPECT_EQ(engine.random().nextU64(), expected.nextU64());
}

TEST_F(ScriptRunnerTest, WaitRunsFramesUntilThatMuchGameTimeHasPassed) {
    engine.time().setTimeScale(0.5);
    ASSERT_FALSE(run("wait 1"));
    EXPECT_EQ(engine.frameCount(), 120u);
    EXPECT_NEAR(engine.time().time(), 1.0, 1e-9);
}

TEST_F(ScriptRunnerTest, WaitFailsRatherThanHangWhenGameTimeIsStopped) {
    engine.time().setTimeScale(0.0);
    const auto error = run("frames 1\nwait 0.1");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->line, 2);
    EXPECT_EQ(error->message, "wait: game time has stopped (time scale 0)");
}

// Notes each application pause (true) and resume (false) it hears.
class PauseHeard : public eng::Cloneable<PauseHeard> {
public:
    explicit PauseHeard(std::shared_ptr<std::vector<bool>> heard) : heard_(std::move(heard)) {}
    void onApplicationPause(bool paused) override { heard_->push_back(paused); }

private:
    std::shared_ptr<std::vector<bool>> heard_;
};

// pause holds the game where it is: components hear it, the frames up to resume run
// nothing (the wall clock stands too), the sound holds, and a wait fails rather than
// hang; resume lets it all go on.
TEST_F(ScriptRunnerTest, PauseHoldsEveryFrameAndSoundUntilResumeAndComponentsHearBoth) {
    auto heard = std::make_shared<std::vector<bool>>();
    engine.createObject("Listener")->addComponent<PauseHeard>(heard);
    engine.audio().registerClip("hum", 1.0);
    engine.audio().play("hum", true);
    ASSERT_FALSE(run("frames 2\nprint-audio\npause\nprint-clock\nframes 120\nprint-clock\nprint-audio\n"));
    EXPECT_EQ(*heard, std::vector<bool>{true});
    const uint64_t frames = engine.frameCount();
    const double time = engine.time().time();

    const auto error = run("pause\nwait 0.5");
    ASSERT_TRUE(error);
    EXPECT_EQ(app::script::describe(*error), "script error: line 2: wait: the game is paused (resume it first)");
    EXPECT_EQ(engine.frameCount(), frames);
    EXPECT_EQ(engine.time().time(), time);
    EXPECT_EQ(*heard, std::vector<bool>{true}) << "a second pause is no change";

    ASSERT_FALSE(run("resume\nwait 1\nprint-clock\nprint-audio\n"));
    EXPECT_EQ(*heard, (std::vector<bool>{true, false}));
    EXPECT_EQ(out.str(),
              "audio running: hum\n"
              "clock=2025-01-01 12:00:00\n"
              "clock=2025-01-01 12:00:00\n"
              "audio paused: hum\n"
              "clock=2025-01-01 12:00:01\n"
              "audio running: hum\n");
}

}  // namespace

// The wall clock runs with the frames the commands run, on real time (a paused game
// does not stop it), and the clock commands jump it between frames.
TEST_F(ScriptRunnerTest, ClockCommandsPlaceAndMoveTheWallClockThatFramesRunOn) {
    const auto error =
        run("print-clock\n"
            "clock set 2024-02-28 23:30:00\n"
            "print-clock\n"
            "frames 90\n"
            "print-clock\n"
            "clock +25.5\n"
            "print-clock\n"
            "clock -0.25\n"
            "frames 30\n"
            "print-clock\n");
    ASSERT_FALSE(error) << error->message;
    EXPECT_EQ(out.str(),
              "clock=2025-01-01 12:00:00\n"
              "clock=2024-02-28 23:30:00\n"
              "clock=2024-02-28 23:30:01\n"
              "clock=2024-03-01 01:00:01\n"
              "clock=2024-03-01 00:45:02\n");
    EXPECT_EQ(engine.frameCount(), 120u);

    out.str("");
    engine.time().setTimeScale(0.0);
    ASSERT_FALSE(run("frames 120\nprint-clock\n"));
    EXPECT_EQ(out.str(), "clock=2024-03-01 00:45:04\n");
}

TEST_F(ScriptRunnerTest, AClockMoveOutOfRangeOrWithoutASettableClockFails) {
    ASSERT_FALSE(run("clock set 9999-12-31 23:00:00"));
    auto error = run("clock +1\nprint-clock\n");
    ASSERT_TRUE(error);
    EXPECT_EQ(app::script::describe(*error), "script error: line 1: clock: the move would leave the years 1970-9999");
    EXPECT_EQ(out.str(), "");

    engine.setService<eng::SettableWallClock>(nullptr);
    error = run("print-clock\nclock set 2024-01-01 00:00:00\n");
    ASSERT_TRUE(error);
    EXPECT_EQ(app::script::describe(*error), "script error: line 2: clock: this run's wall clock cannot be moved");
    EXPECT_EQ(out.str(), "clock=9999-12-31 23:00:00\n");
}
