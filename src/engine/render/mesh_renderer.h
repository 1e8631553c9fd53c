#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace eng {

// What the front end draws for a world object: a named low-poly shape ("box",
// "capsule", "cone", "cylinder", "sphere", "plane", or a game shape such as
// "hero_near"), sized in the object's local space, with a material name and a tint.
// The engine itself never draws; it only carries the description.
class MeshRenderer : public Cloneable<MeshRenderer> {
public:
    std::string mesh = "box";
    std::string material;  // a named material ("ground_0", "ground_select"); empty = use colour
    glm::vec4 color{1.0f};
    glm::vec3 size{1.0f};
    glm::vec3 offset{0.0f};
};

// A flat picture in the world that always faces the camera (health bars, icons,
// effects). fillAmount cuts it from the left, as a bar fill.
class WorldSprite : public Cloneable<WorldSprite> {
public:
    std::string sprite;  // a named sprite drawn by the front end; empty = a plain rectangle
    glm::vec4 color{1.0f};
    glm::vec2 size{0.5f, 0.08f};  // world units
    float fillAmount = 1.0f;
    int order = 0;  // draw order among sprites at the same spot (higher on top)
};

// A text label in the world, facing the camera (coin gifts, level labels).
class TextMesh : public Cloneable<TextMesh> {
public:
    std::string text;
    glm::vec4 color{1.0f};
    float height = 0.25f;  // world units of one line
};

}  // namespace eng
