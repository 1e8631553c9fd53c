// The game pauses while its window is in the background (unfocused or minimised)
// and resumes when the window is back; the paused loop runs no frame and sleeps.
#ifdef MF_HAVE_FRONTEND

#include "frontend/window_pause.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>

#include "app/app_test_support.h"
#include "app/command_line.h"
#include "app/session.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "frontend/window_app.h"

namespace {

SDL_Event windowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    return e;
}

void push(SDL_WindowEventID id) {
    SDL_Event e = windowEvent(id);
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// What a component saw when the application paused and resumed.
struct PauseSeen {
    bool paused = false;
    bool soundHeld = false;
    uint64_t frame = 0;
    double gameTime = 0.0;
    double wall = 0.0;
    double cpu = 0.0;
};

class PauseWatcher : public eng::Cloneable<PauseWatcher> {
public:
    explicit PauseWatcher(std::shared_ptr<std::vector<PauseSeen>> seen) : seen_(std::move(seen)) {}
    void onApplicationPause(bool paused) override {
        seen_->push_back({paused, engine().audio().paused(), engine().frameCount(), engine().time().time(),
                          wallSeconds(), processCpuSeconds()});
    }

private:
    std::shared_ptr<std::vector<PauseSeen>> seen_;
};

// Queues a save in its first update, as a drop of a hero does: it runs the frame after.
class QueuesASave : public eng::Cloneable<QueuesASave> {
public:
    void update() override {
        if (posted_) return;
        posted_ = true;
        eng::Engine* e = &engine();
        e->actions().post([e] { e->settings()->setInt("SavedLast", 1); });
    }

private:
    bool posted_ = false;
};

// Focus and minimisation, as a window manager reports them, in turn.
struct PauseCase {
    const char* label;
    std::vector<SDL_WindowEventID> events;
    bool paused;
};

class WindowPauseStates : public ::testing::TestWithParam<PauseCase> {};

TEST_P(WindowPauseStates, PausesWhileUnfocusedOrMinimised) {
    eng::Log log;
    log.setEchoToStderr(false);
    eng::Engine engine(eng::EngineConfig{}, log);
    frontend::WindowPause pause(engine);
    for (SDL_WindowEventID id : GetParam().events) pause.watch(windowEvent(id));
    EXPECT_EQ(pause.paused(), GetParam().paused);
    EXPECT_EQ(engine.applicationPaused(), GetParam().paused);
}

INSTANTIATE_TEST_SUITE_P(
    Window, WindowPauseStates,
    ::testing::Values(
        PauseCase{"Fresh", {}, false}, PauseCase{"FocusLost", {SDL_WINDOWEVENT_FOCUS_LOST}, true},
        PauseCase{"FocusBack", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, false},
        PauseCase{"Minimised", {SDL_WINDOWEVENT_MINIMIZED}, true},
        PauseCase{"Restored", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, false},
        PauseCase{"MinimisedThenMaximised", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MAXIMIZED}, false},
        // Restored but another window still has the keyboard.
        PauseCase{"RestoredUnfocused",
                  {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED},
                  true},
        PauseCase{"FocusedWhileMinimised", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_GAINED}, true},
        PauseCase{"RestoredAndFocused",
                  {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED,
                   SDL_WINDOWEVENT_FOCUS_GAINED},
                  false},
        PauseCase{"OtherEventsChangeNothing",
                  {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_RESIZED, SDL_WINDOWEVENT_SHOWN},
                  true}),
    [](const auto& info) { return std::string(info.param.label); });

class WindowPauseRun : public ::testing::Test {
protected:
    WindowPauseRun() {
        log.setEchoToStderr(false);
        app::AppOptions options;
        options.mode = app::RunMode::Headless;
        options.dataDir = dir.path();
        session = std::make_unique<app::Session>(options, dir.path(), log);
        session->start();
        window.headless = true;  // off screen; runs until closed
    }
    ~WindowPauseRun() override {
        if (pusher.joinable()) pusher.join();
    }

    // From another thread, as a window manager would: `id` after `ms` milliseconds.
    void pushLater(int ms, SDL_EventType type, SDL_WindowEventID id = SDL_WINDOWEVENT_NONE) {
        pusher = std::thread([ms, type, id] {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            SDL_Event e = windowEvent(id);
            e.type = type;
            SDL_PushEvent(&e);
        });
    }

    app_test::TempDir dir;
    eng::Log log;
    std::unique_ptr<app::Session> session;
    frontend::WindowOptions window;
    std::thread pusher;
};

// Focus goes for 0.4 s: sound holds and components hear it, no frame runs and no
// game time passes until the focus is back, and the loop sleeps meanwhile.
TEST_F(WindowPauseRun, NoFrameRunsWhileTheWindowIsInTheBackground) {
    eng::Engine& engine = session->engine();
    auto seen = std::make_shared<std::vector<PauseSeen>>();
    int frames = 0;
    const int code = frontend::runWindow(engine, window, [&] {
        ++frames;
        if (frames == 2) {
            engine.createObject("Watcher")->addComponent<PauseWatcher>(seen);
            push(SDL_WINDOWEVENT_FOCUS_LOST);
            pushLater(400, SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
        }
        if (frames == 6) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(frames, 7);
    ASSERT_EQ(seen->size(), 2u);
    const PauseSeen& paused = (*seen)[0];
    const PauseSeen& resumed = (*seen)[1];
    EXPECT_TRUE(paused.paused);
    EXPECT_TRUE(paused.soundHeld);
    EXPECT_FALSE(resumed.paused);
    EXPECT_FALSE(resumed.soundHeld);
    EXPECT_EQ(resumed.frame, paused.frame) << "a frame ran in the background";
    EXPECT_EQ(resumed.gameTime, paused.gameTime);
    const double away = resumed.wall - paused.wall;
    EXPECT_GE(away, 0.35);
    // A loop that spun instead of waiting for the next event would use all of it.
    EXPECT_LT(resumed.cpu - paused.cpu, away / 2) << "the paused loop kept the processor busy";
    EXPECT_FALSE(engine.applicationPaused());
}

// Closed while in the background: the game resumes for the last frame, so what was
// queued runs and the store commits.
TEST_F(WindowPauseRun, ClosingInTheBackgroundStillRunsAndSavesTheLastFrame) {
    eng::Engine& engine = session->engine();
    int frames = 0;
    const int code = frontend::runWindow(engine, window, [&] {
        if (++frames != 3) return;
        // This frame's update queues the save; the window goes to the background right after.
        engine.createObject("Dropper")->addComponent<QueuesASave>();
        push(SDL_WINDOWEVENT_FOCUS_LOST);
        pushLater(200, SDL_QUIT);
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(frames, 4) << "one more frame after the close";
    EXPECT_EQ(session->settings().getInt("SavedLast"), 1);
    EXPECT_FALSE(session->settings().dirty());
}

}  // namespace

#endif  // MF_HAVE_FRONTEND
