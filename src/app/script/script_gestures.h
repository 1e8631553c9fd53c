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
    std::optional<std::string> drag(const std::vector<Cell>& path, int framesPerStep);

private:
    std::optional<std::string> toScreen(const glm::vec3& world, glm::vec2& screen) const;
    std::optional<std::string> cellPoint(const Cell& cell, glm::vec3& world) const;

    eng::Engine& engine_;
};

}  // namespace app::script
