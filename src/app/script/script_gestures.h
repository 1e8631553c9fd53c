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
    // Where a gesture's finger goes after it went down on the first cell's unit.
    enum class Aim {
        Units,  // through the units standing on the other cells (a line through heroes); an
                // empty cell is aimed at itself
        Cells,  // to the other cells themselves, where they are drawn (a hero carried there)
    };
    // Down over the first cell, moving through the others `framesPerStep` frames
    // each, held over the last cell for kSettleFrames, up, then one more frame.
    // Without `release` the finger stays down over the last cell (a drag caught in
    // the middle, for a picture of it); the next gesture lifts it there first.
    std::optional<std::string> drag(const std::vector<Cell>& path, int framesPerStep, Aim aim, bool release = true);

private:
    std::optional<std::string> toScreen(const glm::vec3& world, glm::vec2& screen) const;
    // The cell's own point, or the point of a unit standing on it.
    std::optional<std::string> cellPoint(const Cell& cell, float height, glm::vec3& world) const;
    // True when a unit (a "Player" or "Enemy" volume) stands at the world point.
    bool unitAt(const glm::vec3& world) const;
    // Lifts a finger a drag-hold left down, and runs the frame of its release.
    void liftHeld();

    eng::Engine& engine_;
    std::optional<glm::vec2> held_;  // where a drag-hold left the finger down
};

}  // namespace app::script
