// The recorder's lines against an engine fed by hand: a replay of them through the
// script runner latches the pointer in every step exactly as the recorded run did.
#ifdef MF_HAVE_FRONTEND

#include "frontend/recording/play_recorder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/app_test_support.h"
#include "app/script/script_runner.h"
#include "engine/core/engine.h"
#include "engine/input/pointer.h"
#include "engine/log/log.h"
#include "platform/ads/ad_outcomes.h"

namespace {

using frontend::PlayRecorder;
using frontend::WindowAction;

// What the pointer latched in one step.
struct Latch {
    bool pressed = false;
    bool released = false;
    bool held = false;
    glm::vec2 position{0.0f};
    // Defaulted comparison is exact, floats included, so a replay matches only if the recorded
    // text carries positions without rounding loss.
    bool operator==(const Latch&) const = default;
};

// gtest prints mismatched latches with this: one that is pressed and held but not released shows
// as P-H, followed by its position.
std::ostream& operator<<(std::ostream& out, const Latch& l) {
    return out << (l.pressed ? "P" : "-") << (l.released ? "R" : "-") << (l.held ? "H" : "-") << " (" << l.position.x
               << ", " << l.position.y << ")";
}

// An engine with the start scene built and a log of what its pointer latched each step.
struct Game {
    Game() {
        log.setEchoToStderr(false);
        // The engine is handed the address of a member, and the hook below captures this, so a
        // Game has to stay where it was built.
        engine.setService<platform::ScriptedAdOutcomes>(&outcomes);
        // The scene builds nothing; it is registered so that the replayed line "load Start" has a
        // scene of that name to load.
        engine.registerScene("Start", [](eng::Engine&) {});
        engine.loadSceneNow("Start");
        engine.addFrameHook([this](double) {
            const eng::Pointer& p = engine.pointer();
            latches.push_back({p.pressed(), p.released(), p.held(), p.position()});
        });
    }
    // The engine is built from the log, so the log is declared before it, and it outlives the
    // engine because members are destroyed in reverse order.
    eng::Log log;
    platform::ScriptedAdOutcomes outcomes;
    eng::Engine engine{eng::EngineConfig{}, log, nullptr};
    std::vector<Latch> latches;
};

enum class Feed { Down, Move, Up };
struct Event {
    Feed feed;
    glm::vec2 at;
};

// Each step's events, fed before that step.
using Steps = std::vector<std::vector<Event>>;

// Feeds a step's events, runs one frame so that the pointer latches them, then tells the recorder.
// A step with an empty event list still runs its frame and counts.
std::string record(Game& game, const Steps& steps, const std::filesystem::path& file) {
    {
        // The inner block ends the recorder's life before the file is read: the last lines are
        // still held back until it finishes.
        PlayRecorder recorder(game.engine, file);
        EXPECT_TRUE(recorder.ok());
        for (const auto& events : steps) {
            for (const Event& e : events) {
                eng::Pointer& p = game.engine.pointer();
                if (e.feed == Feed::Down) p.feedDown(e.at);
                if (e.feed == Feed::Move) p.feedMove(e.at);
                if (e.feed == Feed::Up) p.feedUp(e.at);
            }
            game.engine.runFrame();
            recorder.stepped();
        }
    }
    return app_test::readText(file);
}

// Runs the text on a new Game, whose own hook collects the latches, so both lists come from the
// same code and can be compared entry by entry.
std::vector<Latch> replay(const std::string& script) {
    Game replayed;
    std::ostringstream out;
    app::script::ScriptRunner runner(replayed.engine, out);
    const auto error = runner.runText(script);
    // The message is evaluated only when the expectation fails, so the error is not dereferenced
    // when there is none.
    EXPECT_FALSE(error) << app::script::describe(*error);
    return replayed.latches;
}

struct Case {
    std::string what;
    Steps steps;
    std::string lines;  // what the recorder writes
};

TEST(PlayRecorder, TheFewestPointerEventsThatLatchTheSameInEveryStep) {
    // Screen pixels of a 540x960 screen; the lines are in canvas units (y up).
    const std::vector<Case> cases = {
        {"a press, a drag and a release",
         {{{Feed::Down, {100, 900}}}, {{Feed::Move, {110, 880}}}, {}, {{Feed::Up, {120.5f, 860.25f}}}},
         "pointer down 100 60\nload Start\npointer move 110 80\nframes 2\npointer up 120.5 99.75\nframes 1\n"},
        {"moves within a step keep the last; a move to where it is makes none",
         {{{Feed::Move, {5, 5}}, {Feed::Move, {7, 9}}}, {{Feed::Move, {7, 9}}}, {}},
         "pointer move 7 951\nload Start\nframes 2\n"},
        {"a tap inside one step, then down-up-down",
         {{},
          {{Feed::Down, {1, 2}}, {Feed::Up, {3, 4}}},
          {{Feed::Down, {5, 6}}, {Feed::Up, {5, 6}}, {Feed::Down, {5, 6}}}},
         "load Start\npointer down 3 956\npointer up 3 956\nframes 1\npointer down 5 954\npointer up 5 954\n"
         "pointer down 5 954\nframes 1\n"},
        {"held: up and down again, and up-down-up",
         {{{Feed::Down, {1, 1}}},
          {{Feed::Up, {2, 2}}, {Feed::Down, {2, 2}}},
          {{Feed::Up, {2, 2}}, {Feed::Down, {2, 2}}, {Feed::Up, {9, 9}}}},
         "pointer down 1 959\nload Start\npointer up 2 958\npointer down 2 958\nframes 1\npointer up 9 951\npointer "
         "down 9 951\n"
         "pointer up 9 951\nframes 1\n"},
        {"a second press while held changes nothing",
         {{{Feed::Down, {1, 1}}}, {{Feed::Down, {1, 1}}}},
         "pointer down 1 959\nload Start\nframes 1\n"},
    };
    // A new folder and Game for every case: some cases end with the pointer held, which would
    // change what the next one latches.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app_test::TempDir dir;
        Game game;
        const std::string lines = record(game, c.steps, dir / "play.mfs");
        EXPECT_EQ(lines, c.lines);
        // Equal text alone would not show that the lines work; this checks that running them gives
        // the same latches, step for step.
        EXPECT_EQ(replay(lines), game.latches);
    }
}

TEST(PlayRecorder, VideosBegunAndWindowActionsGoBeforeTheirStepAndPausedFramesAreNotCounted) {
    app_test::TempDir dir;
    Game game;
    bool showNow = false;
    // A rewarded video takes its outcome from the queue in the step it begins.
    game.engine.addFrameHook([&](double) {
        // The flag is cleared in the same frame, so one outcome is taken. The file then says "ads
        // complete" although Fail is passed here, which shows that the outcome came from the
        // queue.
        if (showNow) game.outcomes.next(platform::RewardedOutcome::Fail);
        showNow = false;
    });
    {
        PlayRecorder recorder(game.engine, dir / "play.mfs");
        auto step = [&] {
            game.engine.runFrame();
            recorder.stepped();
        };
        step();
        step();
        showNow = true;
        step();
        step();
        // An action is reported between steps and lands after the frames already run: the two
        // steps before it are flushed as "frames 2", then "ad-close" is written.
        recorder.acted(WindowAction::CloseAd);
        step();
        game.engine.setApplicationPaused(true);
        // The recorder learns of a pause through this call, so it follows both changes of the
        // paused state; they give the lines "pause" and "resume".
        recorder.watchPause();
        step();  // nothing runs while paused
        game.engine.setApplicationPaused(false);
        recorder.watchPause();
        recorder.acted(WindowAction::Back);
        recorder.acted(WindowAction::CancelPress);
        step();
        // step() is called seven times and one of those falls in the pause. The file adds up to
        // the same six: the load, then 1 + 2 + 1 + 1 frames.
        EXPECT_EQ(recorder.steps(), 6u);
    }
    EXPECT_EQ(app_test::readText(dir / "play.mfs"),
              "load Start\nframes 1\nads complete\nframes 2\nad-close\nframes 1\npause\nresume\nback\ncancel-press\n"
              "frames 1\n");
    EXPECT_EQ(game.outcomes.pending(), 8u) << "the queue is kept full, so the window's videos stay as they were";
}

TEST(PlayRecorder, LongIdleStretchesAreWrittenAsTheyGo) {
    app_test::TempDir dir;
    Game game;
    PlayRecorder recorder(game.engine, dir / "play.mfs");
    // With 600 frames to a line this makes 603 steps: one for the load, 600 for the full line and
    // 2 left over, which wait for finish().
    for (uint64_t i = 0; i < PlayRecorder::kFramesPerLine + 3; ++i) {
        game.engine.runFrame();
        recorder.stepped();
    }
    // Before the recorder finishes, the first full stretch is on disk already.
    EXPECT_EQ(app_test::readText(dir / "play.mfs"), "load Start\nframes 600\n");
    recorder.finish();
    EXPECT_EQ(app_test::readText(dir / "play.mfs"), "load Start\nframes 600\nframes 2\n");
}

}  // namespace

#endif  // MF_HAVE_FRONTEND
