/*
 * Copies the object's pose, the lens settings and the screen size into a new Perspective on each
 * call.
 */
#include "engine/camera/camera.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace eng {

Perspective Camera::perspective() const {
    const SceneObject& o = object();
    Perspective p;
    p.position = o.position();
    p.rotation = o.rotation();
    p.fieldOfView = fieldOfView;
    p.nearClip = nearClip;
    p.farClip = farClip;
    p.screenSize = engine().screenSize();
    return p;
}

void Camera::onAttach() { engine().cameras_.push_back(this); }

// Keeps the engine's list from holding a detached camera.
void Camera::onDetach() { std::erase(engine().cameras_, this); }

}  // namespace eng
