/*
 * Visits every object in one walk, because an active match may come after an inactive one; if only
 * inactive objects match, the result is null unless includeInactive is set.
 */
#include "app/script/script_lookup.h"

namespace app::script {

eng::SceneObject* findNamed(const eng::Engine& engine, std::string_view name, bool includeInactive) {
    eng::SceneObject* active = nullptr;
    eng::SceneObject* inactive = nullptr;
    engine.forEachObject([&](eng::SceneObject& o) {
        if (o.name() != name) return;
        if (o.activeInHierarchy()) {
            if (active == nullptr) active = &o;
        } else if (inactive == nullptr) {
            inactive = &o;
        }
    });
    return active != nullptr ? active : (includeInactive ? inactive : nullptr);
}

}  // namespace app::script
