#pragma once

#include "engine/core/component.h"

namespace eng {

// Marks an object tree as one physical body. There are no dynamics: a body only
// decides which volumes report overlaps (a pair needs at least one body, and two
// volumes of the same body never pair).
class Body : public Cloneable<Body> {
public:
    bool isKinematic = false;

    // Bodies never sleep here; kept so game code can ask for a wake-up.
    void wakeUp() {}

protected:
    void onAttach() override;
    void onDetach() override;
};

}  // namespace eng
