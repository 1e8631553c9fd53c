#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace eng {

// The single pointer: the mouse or the first touch, in screen pixels with the
// origin at the top left. A front end or a script feeds events between frames;
// the engine latches them at the start of each frame, so a press and a release
// fed before the same frame both show in that frame (a tap).
class Pointer {
public:
    void feedDown(glm::vec2 position);
    void feedMove(glm::vec2 position);
    void feedUp(glm::vec2 position);

    // Frame view.
    bool pressed() const { return pressed_; }    // went down this frame
    bool released() const { return released_; }  // went up this frame
    bool held() const { return held_; }          // down at the end of the input phase
    glm::vec2 position() const { return position_; }

    void beginFrame();

private:
    enum class Kind { Down, Move, Up };
    struct Event {
        Kind kind;
        glm::vec2 position;
    };
    std::vector<Event> events_;
    bool down_ = false;
    bool pressed_ = false;
    bool released_ = false;
    bool held_ = false;
    glm::vec2 position_{0.0f};
};

}  // namespace eng
