#include <algorithm>

#include "engine/core/engine.h"

namespace eng {

namespace {

// Depth-first walk of the live tree below `object`, calling fn on each.
template <typename Fn>
void walk(const SceneObject& object, Fn& fn, bool includeInactive) {
    if (object.isTemplate()) return;
    if (!includeInactive && !object.activeInHierarchy()) return;
    fn(const_cast<SceneObject&>(object));
    for (const ObjectRef& kid : object.children()) {
        if (const SceneObject* c = kid.get()) walk(*c, fn, includeInactive);
    }
}

// The walk of the whole tree. The roots as they are now: fn may add or move some.
template <typename Fn>
void walkRoots(const std::vector<ObjectRef>& roots, Fn& fn, bool includeInactive) {
    ShortList<ObjectRef, 128> now;
    for (const ObjectRef& r : roots) now.push_back(r);
    for (const ObjectRef& r : now) {
        if (const SceneObject* o = r.get()) walk(*o, fn, includeInactive);
    }
}

}  // namespace

void Engine::forEachObject(const std::function<void(SceneObject&)>& fn, bool includeInactive) const {
    walkRoots(roots_, fn, includeInactive);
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
    ShortList<size_t, 12> foundPath;  // worked out once a second candidate turns up
    bool havePath = false;
    for (const ObjectId id : *ids) {
        const SceneObject* o = registry_.get(id);
        if (o == nullptr || !reached(*o)) continue;
        if (found == nullptr) {
            found = o;
            continue;
        }
        if (!havePath) {
            foundPath = treePath(*found, roots_);
            havePath = true;
        }
        ShortList<size_t, 12> path = treePath(*o, roots_);
        if (std::lexicographical_compare(path.begin(), path.end(), foundPath.begin(), foundPath.end())) {
            found = o;
            foundPath = std::move(path);
        }
    }
    return found != nullptr ? found->ref() : ObjectRef();
}

ObjectRef Engine::findWithTag(std::string_view tag) const {
    for (const ObjectRef& r : findAllWithTag(tag)) return r;
    return {};
}

std::vector<ObjectRef> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<ObjectRef> out;
    auto collect = [&](SceneObject& s) {
        if (s.compareTag(tag)) out.push_back(s.ref());
    };
    walkRoots(roots_, collect, false);
    return out;
}

}  // namespace eng
