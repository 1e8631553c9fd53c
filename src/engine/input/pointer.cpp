/*
 * Queues pointer events as they are fed and replays them in order in beginFrame.
 */
#include "engine/input/pointer.h"

namespace eng {

void Pointer::feedDown(glm::vec2 position) { events_.push_back({Kind::Down, position}); }
void Pointer::feedMove(glm::vec2 position) { events_.push_back({Kind::Move, position}); }
void Pointer::feedUp(glm::vec2 position) { events_.push_back({Kind::Up, position}); }

void Pointer::beginFrame() {
    pressed_ = false;
    released_ = false;
    for (const Event& e : events_) {
        position_ = e.position;
        // A repeated Down, or an Up without a Down, only moves the position.
        if (e.kind == Kind::Down && !down_) {
            down_ = true;
            pressed_ = true;
        } else if (e.kind == Kind::Up && down_) {
            down_ = false;
            released_ = true;
        }
    }
    events_.clear();
    // After a tap within one frame, pressed_ and released_ are both true and held_ is false.
    held_ = down_;
}

}  // namespace eng
