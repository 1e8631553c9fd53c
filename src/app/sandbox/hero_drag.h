#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace app {

// Lets the pointer pick up the sandbox hero and move it between board cells: press
// on the hero, drag it (at its own height, over the point of the ground under the
// pointer, so the cell drawn under the finger is the one it lands on), release over a cell to
// stand there, or anywhere else to glide back to where it stood. The cell it would
// land on is highlighted while dragging. Needs a collider and a Body on the object
// so it hears about the cells' trigger volumes (objects tagged "Grid").
class HeroDrag : public eng::Cloneable<HeroDrag> {
public:
    float returnSeconds = 0.2f;
    float groundY = 0.0f;  // height of the board's cells

    bool dragging() const { return state_ == State::Dragging; }

    void start() override;
    void update() override;
    void onDisable() override;
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;
    void visitRefs(eng::RefVisitor& visitor) override;

private:
    enum class State { Idle, Dragging, Returning };

    void beginDrag(glm::vec2 screen);
    void follow(glm::vec2 screen);
    void drop();
    void glideBack();
    // The overlapped cell nearest the hero (ground plane), or empty.
    eng::ObjectRef dropTarget() const;
    void setHighlight(eng::ObjectRef cell);
    // Where the pointer's ray meets the board's ground.
    std::optional<glm::vec3> pointOnPlane(glm::vec2 screen) const;

    State state_ = State::Idle;
    glm::vec3 home_{0.0f};
    glm::vec3 returnFrom_{0.0f};
    double returnStart_ = 0.0;
    std::vector<eng::ObjectRef> overlapped_;  // cells touching the hero, in order of entry
    eng::ObjectRef highlighted_;
};

}  // namespace app
