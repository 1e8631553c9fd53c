#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace eng {

// Free flight for things that only fall or fly straight (bombs, debris): at each
// physics step, before overlaps are tested, the object moves by its velocity, which
// the world's gravity bends when useGravity is set. There is no collision response:
// overlaps are reported as usual and the game decides what a touch means.
class Motion : public Cloneable<Motion> {
public:
    glm::vec3 velocity{0.0f};  // world units per second
    bool useGravity = true;

protected:
    void onAttach() override;
    void onDetach() override;
};

}  // namespace eng
