#include <algorithm>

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

bool Engine::reached(const SceneObject& object) {
    for (const SceneObject* o = &object; o != nullptr; o = o->parent_.get()) {
        if (o->isTemplate() || !o->activeInHierarchy()) return false;
    }
    return true;
}

namespace {

// The positions that lead from the roots to `object`: its root's place among the
// roots, then each object's place among its parent's children, root first.
ShortList<size_t, 12> treePath(const SceneObject& object, const std::vector<ObjectRef>& roots) {
    ShortList<size_t, 12> upward;
    const SceneObject* o = &object;
    for (const SceneObject* p = o->parent().get(); p != nullptr; o = p, p = p->parent().get()) {
        const auto& kids = p->children();
        upward.push_back(static_cast<size_t>(std::find(kids.begin(), kids.end(), o->ref()) - kids.begin()));
    }
    upward.push_back(static_cast<size_t>(std::find(roots.begin(), roots.end(), o->ref()) - roots.begin()));
    ShortList<size_t, 12> path;
    for (const size_t* i = upward.end(); i != upward.begin();) path.push_back(*--i);
    return path;
}

}  // namespace

bool Engine::meetsFirst(const SceneObject& a, const SceneObject& b) const {
    // Depth first: the earlier branch first, and an object before what is below it.
    const auto pa = treePath(a, roots_), pb = treePath(b, roots_);
    return std::lexicographical_compare(pa.begin(), pa.end(), pb.begin(), pb.end());
}

ObjectRef Engine::find(std::string_view name) const {
    // The first in tree order of the live objects of that name (what a walk finds).
    const std::vector<ObjectId>* ids = names_.find(name);
    if (ids == nullptr) return {};
    const SceneObject* found = nullptr;
    for (const ObjectId id : *ids) {
        const SceneObject* o = registry_.get(id);
        if (o == nullptr || !reached(*o)) continue;
        if (found == nullptr || meetsFirst(*o, *found)) found = o;
    }
    return found != nullptr ? found->ref() : ObjectRef();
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
