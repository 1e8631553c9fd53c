#pragma once

#include <glm/glm.hpp>

#include "engine/core/object_ref.h"

namespace eng {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
};

struct RaycastHit {
    ObjectRef object;  // the collider's object
    glm::vec3 point{0.0f};
    float distance = 0.0f;
};

}  // namespace eng
