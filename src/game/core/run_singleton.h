#pragma once

#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace game {

// Makes `self` the run's one instance held in `slot` and keeps its object across scene
// loads. A later copy (the next load of the scene that holds it) destroys its object
// and gets false: the earlier one keeps serving.
template <typename T>
bool claimRunSingleton(T& self, eng::ComponentRef<T>& slot) {
    const T* live = slot.get();
    if (live != nullptr && live != &self) {
        self.engine().destroy(self.objectRef());
        return false;
    }
    slot = self.template refAs<T>();
    self.engine().keepAcrossLoads(self.objectRef());
    return true;
}

}  // namespace game
