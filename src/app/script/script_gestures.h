#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/script/script_command.h"
#include "engine/core/engine.h"

namespace app::script {

// Pointer input for scripts, aimed through the main camera at world points and
// board cells, with one frame run per input step.
class PointerGestures {
public:
    static constexpr int kDragFrames = 10;        // drag-cell: frames from one cell to the other
    static constexpr int kLineFramesPerCell = 4;  // line-cells: frames per step to the next cell
    static constexpr int kSettleFrames = 3;       // frames held still over the last cell before release
    // Units stand this high over their cell (the sandbox and the game alike); drags
    // grab them there.
    static constexpr float kUnitHeight = 0.77f;

    explicit PointerGestures(eng::Engine& engine) : engine_(engine) {}

    // Each returns an error message, or nothing when the gesture was played. Every
    // point is checked before any input is fed, so a failed gesture feeds nothing.

    // Down and up at the point's screen position, in one frame.
    std::optional<std::string> tap(const glm::vec3& world);
    // Down over the first cell, moving through the others `framesPerStep` frames
    // each, held over the last cell for kSettleFrames, up, then one more frame.
    // Without `release` the finger stays down over the last cell (a drag caught in
    // the middle, for a picture of it); the next gesture lifts it there first.
    std::optional<std::string> drag(const std::vector<Cell>& path, int framesPerStep, bool release = true);

private:
    std::optional<std::string> toScreen(const glm::vec3& world, glm::vec2& screen) const;
    std::optional<std::string> cellPoint(const Cell& cell, glm::vec3& world) const;
    // Lifts a finger a drag-hold left down, and runs the frame of its release.
    void liftHeld();

    eng::Engine& engine_;
    std::optional<glm::vec2> held_;  // where a drag-hold left the finger down
};

}  // namespace app::script
