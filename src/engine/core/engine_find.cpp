#include "engine/core/engine.h"

namespace eng {

namespace {

// Depth-first walk; returns true to stop.
bool walk(const SceneObject& object, const std::function<bool(SceneObject&)>& fn, bool includeInactive) {
    if (object.isTemplate()) return false;
    if (!includeInactive && !object.activeInHierarchy()) return false;
    if (fn(const_cast<SceneObject&>(object))) return true;
    for (const ObjectRef& kid : object.children()) {
        if (const SceneObject* c = kid.get()) {
            if (walk(*c, fn, includeInactive)) return true;
        }
    }
    return false;
}

}  // namespace

void Engine::forEachObject(const std::function<void(SceneObject&)>& fn, bool includeInactive) const {
    const std::vector<ObjectRef> roots = roots_;
    for (const ObjectRef& r : roots) {
        if (const SceneObject* o = r.get()) {
            walk(
                *o,
                [&](SceneObject& s) {
                    fn(s);
                    return false;
                },
                includeInactive);
        }
    }
}

ObjectRef Engine::find(std::string_view name) const {
    ObjectRef found;
    for (const ObjectRef& r : roots_) {
        const SceneObject* o = r.get();
        if (o == nullptr) continue;
        const bool stop = walk(
            *o,
            [&](SceneObject& s) {
                if (s.name() != name) return false;
                found = s.ref();
                return true;
            },
            false);
        if (stop) break;
    }
    return found;
}

ObjectRef Engine::findWithTag(std::string_view tag) const {
    for (const ObjectRef& r : findAllWithTag(tag)) return r;
    return {};
}

std::vector<ObjectRef> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<ObjectRef> out;
    forEachObject(
        [&](SceneObject& s) {
            if (s.compareTag(tag)) out.push_back(s.ref());
        },
        false);
    return out;
}

}  // namespace eng
