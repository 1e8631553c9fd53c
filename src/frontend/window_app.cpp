#include "frontend/window_app.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/files/file_cache.h"
#include "engine/log/log.h"
#include "frontend/ads/ad_overlay.h"
#include "frontend/audio/mixer_audio_backend.h"
#include "frontend/frame_painter.h"
#include "frontend/frame_steps.h"
#include "frontend/input_router.h"
#include "frontend/key_shortcuts.h"
#include "frontend/notify/desktop_notifier.h"
#include "frontend/pacing/paced_presenter.h"
#include "frontend/press_guard.h"
#include "frontend/recording/play_recorder.h"
#include "frontend/screenshot.h"
#include "frontend/sdl_session.h"
#include "frontend/window_pause.h"
#include "frontend/stepping/step_clock.h"

namespace frontend {

namespace {

constexpr double kLongestFrame = 1.0 / 15.0;  // a longer stall is not caught up
// While paused the loop sleeps until an event comes, waking at least this often (ms).
constexpr int kPausedWakeMs = 250;

// When the program's static data was set up: the start the first frame is timed from.
const std::chrono::steady_clock::time_point kProgramLoaded = std::chrono::steady_clock::now();

long millisecondsSince(std::chrono::steady_clock::time_point from) {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - from).count());
}

// Lays the viewport into the window's current size and tells the engine and the
// input about it.
Viewport layout(SDL_Window* window, SDL_Renderer* renderer, eng::Engine& engine, InputRouter& input) {
    int ow = 0, oh = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    SDL_GetWindowSize(window, &ww, &wh);
    const Viewport viewport = Viewport::letterbox(ow, oh);
    if (engine.screenSize() != viewport.size()) engine.setScreenSize(viewport.size());
    input.setLayout(viewport, {ww, wh}, {ow, oh});
    return viewport;
}

// Drains the event queue; false once the window was asked to close.
bool pumpEvents(InputRouter& input, KeyShortcuts& keys, PacedPresenter& presenter, WindowPause* pause,
                PlayRecorder* recorder) {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        if (e.type == SDL_QUIT) open = false;
        presenter.watch(e);
        if (pause != nullptr) pause->watch(e);
        if (!keys.handle(e)) input.handle(e);
        if (recorder != nullptr) recorder->watchPause();
    }
    return open;
}

class FrameTimer {
public:
    FrameTimer() : last_(SDL_GetPerformanceCounter()) {}

    // Seconds since the previous call, at most kLongestFrame.
    double lap() {
        const Uint64 now = SDL_GetPerformanceCounter();
        const double dt = static_cast<double>(now - last_) / static_cast<double>(SDL_GetPerformanceFrequency());
        last_ = now;
        return std::min(dt, kLongestFrame);
    }
    // Starts the next lap now: time spent paused is no frame's.
    void restart() { last_ = SDL_GetPerformanceCounter(); }
    // Sleeps out the rest of a frame at `fps`.
    void waitForNext(int fps) const {
        if (fps <= 0) return;
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - last_) /
                             static_cast<double>(SDL_GetPerformanceFrequency());
        const double left = 1.0 / fps - spent;
        if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
    }

private:
    Uint64 last_;
};

}  // namespace

int runWindow(eng::Engine& engine, const WindowOptions& options, std::function<void()> beforeFrame) {
    const auto windowStart = std::chrono::steady_clock::now();
    const bool screenshot = !options.screenshotPath.empty();
    prepareSdlEnvironment(screenshot, options.headless);
    eng::Log& log = engine.log();
    const glm::vec2 screenBefore = engine.screenSize();
    int status = 0;
    {
        SdlSession sdl(log, "Mergefront", std::max(options.width, 1), std::max(options.height, 1),
                       screenshot || options.headless);
        if (!sdl.ok()) return 1;
        eng::FileCache cache(options.cacheFolder.value_or(eng::userCacheFolder("mergefront")), log);
        if (auto audio = MixerAudioBackend::open(engine.audio(), log, &cache)) {
            engine.audio().setBackend(std::move(audio));
        }

        AdOverlay ads(engine);
        std::optional<DesktopNotifications> notifications;  // a played window only: pictures need no bus
        if (!screenshot && !options.headless) notifications.emplace(engine);
        PressGuard guard(engine);
        InputRouter input(engine.pointer(), &ads, &guard);
        KeyShortcuts keys(engine, sdl.window(), &ads);
        FramePainter painter(sdl.renderer(), engine, ads, &cache);
        // A real window draws only what changed; pictures made for reading draw every frame.
        PacedPresenter presenter(sdl.renderer(), painter, !screenshot && !options.headless);
        // A picture for a file is taken whatever the window's focus.
        std::optional<WindowPause> pause;
        if (!screenshot) pause.emplace(engine);
        std::optional<PlayRecorder> recorder;
        if (!options.recordPath.empty()) {
            recorder.emplace(engine, options.recordPath);
            const WindowActionListener heard = [&recorder](WindowAction action) { recorder->acted(action); };
            ads.setActionListener(heard);
            guard.setActionListener(heard);
            keys.setActionListener(heard);
        }
        const auto afterStep = [&recorder] {
            if (recorder) recorder->stepped();
        };
        FrameTimer timer;
        StepClock stepClock;
        // A screenshot run always ends; a plain run ends after `frames` when given.
        const int64_t frames = screenshot ? std::max(options.frames, 1) : options.frames;
        const bool drawOnly = screenshot && options.frames == 0;  // the picture of where the game is now
        bool saved = false;
        // The game may ask to quit as well; the window closes then.
        for (int64_t frame = 0; (frames < 0 || frame < frames) && !engine.quitRequested();) {
            const bool open = pumpEvents(input, keys, presenter, pause ? &*pause : nullptr, recorder ? &*recorder : nullptr);
            const Viewport viewport = layout(sdl.window(), sdl.renderer(), engine, input);
            // Closed in the background: the game resumes for its last frame, which saves.
            if (!open && pause) {
                pause->resumeForExit();
                if (recorder) recorder->watchPause();
            }
            if (pause && pause->paused()) {
                // No frame runs: the last picture stays up (drawn again when the window
                // is exposed or resized) and the loop sleeps until the next event.
                presenter.present(viewport);
                painter.endFrame();
                SDL_WaitEventTimeout(nullptr, kPausedWakeMs);
                timer.restart();
                continue;
            }
            if (beforeFrame) beforeFrame();
            // Fixed steps, as headless runs take them: a recorded play replays step for step.
            const int steps = screenshot ? (drawOnly ? 0 : 1) : stepClock.stepsFor(timer.lap());
            for (int step = 0; step < steps && !engine.quitRequested(); ++step) {
                runDisplayedFrame(engine, ads.wantsPointer(), afterStep);
                guard.watchOverlay(ads.wantsPointer());
            }
            presenter.present(viewport, [&] {
                if (screenshot && frame == frames - 1)
                    saved = saveScreenshot(sdl.renderer(), options.screenshotPath, log);
            });
            if (frame == 0) {
                log.info("frontend: first frame drawn " + std::to_string(millisecondsSince(kProgramLoaded)) +
                         " ms after the program was loaded (" + std::to_string(millisecondsSince(windowStart)) +
                         " ms in the window's set-up and first frame)");
            }
            painter.endFrame();
            // The player closed the window: this last frame ran what was queued and saved it.
            if (!open) engine.requestQuit();
            if (!screenshot) timer.waitForNext(engine.targetFrameRate());
            ++frame;
        }
        // A screenshot run closed before its last frame has failed too.
        if (screenshot && !saved) status = 1;
        if (recorder) {
            recorder->finish();
            if (!recorder->ok()) status = 1;
            log.info("frontend: " + std::to_string(recorder->steps()) + " steps recorded");
        }
        // The sound device closes with the mixer backend, before SDL shuts down.
        engine.audio().setBackend(nullptr);
    }
    engine.setScreenSize(screenBefore);
    return status;
}

}  // namespace frontend
