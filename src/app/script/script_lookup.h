#pragma once

#include <string_view>

#include "engine/core/engine.h"

namespace app::script {

// Objects by name for the script commands: the first active one in tree order, else
// (when asked) the first inactive one. Pointers are good until the next frame.
eng::SceneObject* findNamed(const eng::Engine& engine, std::string_view name, bool includeInactive);

// The first object of that name carrying a T, active ones first.
template <typename T>
T* findNamedWith(const eng::Engine& engine, std::string_view name, bool includeInactive) {
    T* active = nullptr;
    T* inactive = nullptr;
    engine.forEachObject([&](eng::SceneObject& o) {
        if (o.name() != name) return;
        T* t = o.getComponent<T>();
        if (t == nullptr) return;
        if (o.activeInHierarchy()) {
            if (active == nullptr) active = t;
        } else if (inactive == nullptr) {
            inactive = t;
        }
    });
    return active != nullptr ? active : (includeInactive ? inactive : nullptr);
}

}  // namespace app::script
