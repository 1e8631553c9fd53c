/*
 * Eases an object's scale toward a target chosen by animation events; the events only set the
 * target, and update() does the moving.
 */
#include "game/features/daily/text_zoom.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"

namespace game {

bool TextZoom::onAnimationEvent(std::string_view name) {
    if (name == "ZoomIn") {
        target_ = zoomScale;
    } else if (name == "ZoomOut") {
        target_ = 1.0f;
    } else {
        return false;
    }
    return true;
}

void TextZoom::update() {
    eng::SceneObject& o = object();
    const float now = o.localScale().x;
    // Exact comparison works because the last step below assigns the target itself.
    if (now == target_) return;
    // Exponential approach, the same in any frame time; snaps once close.
    const float step = 1.0f - std::exp(-rate * static_cast<float>(engine().time().deltaTime()));
    // At rate 12 and a frame of 1/60 s, step is 1 - exp(-0.2), about 0.18, so a zoom from 1.0 to
    // 1.4 first moves to about 1.07. The clamp prevents overshoot.
    float next = now + (target_ - now) * std::clamp(step, 0.0f, 1.0f);
    // The approach covers only a fraction of the gap each frame, so without this snap it would
    // linger just short of the target.
    if (std::abs(target_ - next) < 0.002f) next = target_;
    o.setLocalScale({next, next, 1.0f});
}

}  // namespace game
