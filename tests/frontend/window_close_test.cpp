// Closing the window ends the run after one more frame, so what the last frame
// queued runs and the store commits before the window goes.
#ifdef MF_HAVE_FRONTEND

#include <gtest/gtest.h>

#include <SDL.h>

#include "app/app_test_support.h"
#include "app/command_line.h"
#include "app/session.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "frontend/window_app.h"

namespace {

// Queues a save in its first update, as a drop of a hero does: it runs the frame after.
class QueuesASave : public eng::Cloneable<QueuesASave> {
public:
    void update() override {
        if (posted_) return;
        posted_ = true;
        eng::Engine* engine = &this->engine();
        engine->actions().post([engine] { engine->settings()->setInt("SavedLast", 1); });
    }

private:
    bool posted_ = false;
};

TEST(WindowClose, TheLastFrameRunsWhatWasQueuedAndCommitsIt) {
    app_test::TempDir dir;
    eng::Log log;
    log.setEchoToStderr(false);
    app::AppOptions options;
    options.mode = app::RunMode::Headless;
    options.dataDir = dir.path();
    app::Session session(options, dir.path(), log);
    session.start();
    frontend::WindowOptions window;
    window.headless = true;  // off screen; runs until closed
    int frames = 0;
    const int code = frontend::runWindow(session.engine(), window, [&] {
        if (++frames != 3) return;
        // This frame's update queues the save; the window is closed right after it.
        session.engine().createObject("Dropper")->addComponent<QueuesASave>();
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(frames, 4) << "one more frame after the close";
    EXPECT_TRUE(session.engine().quitRequested());
    EXPECT_EQ(session.settings().getInt("SavedLast"), 1);
    EXPECT_FALSE(session.settings().dirty()) << "committed at the end of that frame";
}

}  // namespace

#endif  // MF_HAVE_FRONTEND
