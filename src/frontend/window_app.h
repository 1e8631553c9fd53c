#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace eng {
class Engine;
}

namespace frontend {

struct WindowOptions {
    int width = 540;
    int height = 960;
    std::string screenshotPath;  // set: run `frames` frames of one step, save the last one as PNG, return
    int frames = -1;             // -1: until the window is closed; 0 with a screenshot: draw, no step
    bool headless = false;       // off screen, software rendering, no sound device
    // Where painted sprites and synthesised sounds are kept between runs; unset: the
    // user's cache folder (eng::userCacheFolder), empty: nothing is kept.
    std::optional<std::filesystem::path> cacheFolder;
    // Set: the play is appended to this file as scenario script lines
    // (frontend/recording/play_recorder.h).
    std::filesystem::path recordPath;
};

// Runs the game in a window. The engine arrives with its scene loaded; this runs
// the frame loop at the engine's target frame rate, stepping the game in fixed
// 1/60 s steps as many as the real time asks (frontend/stepping; a screenshot run
// steps once a frame), draws every frame,
// feeds the mouse and the first touch to the engine's pointer, plays the engine's
// sounds and shows the local ad overlays. While the window is unfocused or
// minimised the game is paused (WindowPause): no frame runs, the last picture stays
// up and the loop sleeps until the next event; a screenshot run never pauses.
// `beforeFrame` runs before each frame.
// The first frame presented is logged with the milliseconds since the program
// was loaded ("frontend: first frame drawn ...").
// Returns 0 when the window is closed or the frames are done, non-zero when the
// window or the screenshot could not be made (logged).
int runWindow(eng::Engine& engine, const WindowOptions& options, std::function<void()> beforeFrame = {});

}  // namespace frontend
