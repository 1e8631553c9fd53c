#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <glm/glm.hpp>

#include "frontend/recording/window_action.h"

namespace eng {
class Engine;
}

namespace frontend {

// Writes what the player does in the window as the rest of a scenario script, appended
// to a file that already holds how the run was set up (app/record). The engine must
// have its start scene built and no frame run yet. The lines, in the order the game
// met them:
//
//   load SCENE                 the window's first step (the scene it started in, built
//                              and stepped once)
//   frames N                   N steps with nothing else (at most kFramesPerLine a line)
//   pointer down|move|up X Y   the pointer's events before the next step, in canvas
//                              units (the engine keeps one position a step, so these
//                              are the fewest events that leave it as the window did)
//   ads complete               a rewarded video begins in the next step (a window's
//                              videos run to their end unless the player closes them)
//   ad-close, back, cancel-press   the window acted between two steps (WindowAction)
//   pause, resume              the application was paused or resumed
//
// A replay runs the same steps with the same input, so it ends where the window did.
// Each line is written out at once, frames when input follows (or every
// kFramesPerLine), so a crash loses at most the last idle stretch.
class PlayRecorder {
public:
    static constexpr uint64_t kFramesPerLine = 600;

    PlayRecorder(eng::Engine& engine, const std::filesystem::path& file);
    ~PlayRecorder();
    PlayRecorder(const PlayRecorder&) = delete;
    PlayRecorder& operator=(const PlayRecorder&) = delete;

    // False when the file could not be opened or a line could not be written.
    bool ok() const { return ok_; }

    // Between two steps: the window acted on the game.
    void acted(WindowAction action);
    // Notes a pause or resume since the last look; the window calls it after every
    // event it handles.
    void watchPause();
    // After every step the window ran (a frame that did not run, while paused, is not
    // counted).
    void stepped();
    // Writes the frames still counted. Also done on destruction.
    void finish();

    uint64_t steps() const { return steps_; }

private:
    void writePointer();
    void writeAdsShown();
    void writeFrames();
    void line(const std::string& text);

    eng::Engine& engine_;
    std::ofstream out_;
    bool ok_ = false;
    std::string startScene_;
    uint64_t lastFrame_ = 0;    // the engine's frame count after the last step seen
    uint64_t steps_ = 0;        // steps recorded
    uint64_t idleFrames_ = 0;   // steps not yet written
    bool paused_ = false;       // as last written
    bool held_ = false;         // the pointer after the last step
    glm::vec2 position_{0.0f};  // and its position
};

}  // namespace frontend
