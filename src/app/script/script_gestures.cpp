/*
 * Plays taps and drags by projecting world points to the screen, feeding the pointer and running
 * frames. Each gesture works out its screen points first, then lifts a finger left down by an
 * earlier drag, and only then feeds its own input. That held finger is the one piece of state
 * carried from gesture to gesture.
 */
#include "app/script/script_gestures.h"

#include <cstdio>

#include "engine/camera/camera.h"
#include "engine/input/pointer.h"
#include "engine/physics/physics_world.h"

namespace app::script {

namespace {

std::string pointText(const glm::vec3& p) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%g, %g, %g)", p.x, p.y, p.z);
    return buffer;
}

// Must match the scene object's name to the character: column 2, row 5 gives "Ground (2,5)",
// without a space after the comma.
std::string cellName(const Cell& cell) {
    return "Ground (" + std::to_string(cell.column) + "," + std::to_string(cell.row) + ")";
}

}  // namespace

std::optional<std::string> PointerGestures::toScreen(const glm::vec3& world, glm::vec2& screen) const {
    const eng::Camera* camera = engine_.mainCamera();
    if (camera == nullptr) return "no active camera";
    const glm::vec3 s = camera->worldToScreen(world);
    const glm::vec2 size = engine_.screenSize();
    // Depth is tested before the bounds, since a point behind the camera can still project to
    // coordinates inside the screen.
    if (s.z <= camera->nearClip) return pointText(world) + " is behind the camera";
    if (s.x < 0.0f || s.y < 0.0f || s.x > size.x || s.y > size.y) return pointText(world) + " is off the screen";
    screen = glm::vec2(s.x, s.y);
    return std::nullopt;
}

std::optional<std::string> PointerGestures::cellPoint(const Cell& cell, float height, glm::vec3& world) const {
    const std::string name = cellName(cell);
    const eng::ObjectRef found = engine_.find(name);
    if (!found) return "no active cell named '" + name + "'";
    world = found->position() + glm::vec3(0.0f, height, 0.0f);
    return std::nullopt;
}

bool PointerGestures::unitAt(const glm::vec3& world) const {
    for (const eng::ObjectRef& o : engine_.physics().overlapSphere(world, 0.05f, false)) {
        if (o->compareTag("Player") || o->compareTag("Enemy")) return true;
    }
    return false;
}

// The release gets a frame of its own, so the next press does not fall into the same frame.
void PointerGestures::liftHeld() {
    if (!held_) return;
    engine_.pointer().feedUp(*held_);
    held_.reset();
    engine_.runFrame();
}

std::optional<std::string> PointerGestures::tap(const glm::vec3& world) {
    glm::vec2 screen;
    if (auto error = toScreen(world, screen)) return error;
    liftHeld();
    engine_.pointer().feedDown(screen);
    engine_.pointer().feedUp(screen);
    engine_.runFrame();
    return std::nullopt;
}

// The path must not be empty, as its first point is read unconditionally. Three cells at 4 frames
// per step run 13 frames: 1 down, 8 moves, 3 settling, 1 up.
std::optional<std::string> PointerGestures::drag(const std::vector<Cell>& path, int framesPerStep, Aim aim,
                                                 bool release) {
    std::vector<glm::vec3> points(path.size());
    for (size_t i = 0; i < path.size(); ++i) {
        if (auto error = cellPoint(path[i], kUnitHeight, points[i])) return error;
        // Points start at unit height, where unitAt looks for a unit; all but the first drop back
        // to the cell when none is found or cells are the aim.
        if (i > 0 && (aim == Aim::Cells || !unitAt(points[i]))) points[i].y -= kUnitHeight;
    }
    // Every intermediate screen point, worked out first so nothing is fed on failure.
    std::vector<glm::vec2> moves;
    glm::vec2 down;
    if (auto error = toScreen(points.front(), down)) return error;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        for (int f = 1; f <= framesPerStep; ++f) {
            // With 4 frames, t runs 0.25, 0.5, 0.75, 1: a step ends on its target and does not
            // repeat its start.
            const float t = static_cast<float>(f) / static_cast<float>(framesPerStep);
            glm::vec2 screen;
            if (auto error = toScreen(points[i] + (points[i + 1] - points[i]) * t, screen)) return error;
            moves.push_back(screen);
        }
    }

    liftHeld();
    eng::Pointer& pointer = engine_.pointer();
    pointer.feedDown(down);
    engine_.runFrame();
    for (const glm::vec2& screen : moves) {
        pointer.feedMove(screen);
        engine_.runFrame();
    }
    // A finger rests a moment on its target before it lifts, as a person's does, so
    // the board has seen the hero arrive over the last cell.
    engine_.runFrames(kSettleFrames);
    // A path of one cell has no moves, so the finger is still where it went down.
    const glm::vec2 last = moves.empty() ? down : moves.back();
    if (!release) {
        held_ = last;
        return std::nullopt;
    }
    pointer.feedUp(last);
    engine_.runFrame();
    return std::nullopt;
}

}  // namespace app::script
