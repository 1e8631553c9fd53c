/*
 * Tears down components and objects whose removal was queued earlier in the frame. processRemovals
 * drains both queues in rounds, since teardown callbacks may queue more, and hands each entry to
 * removeComponentNow or removeNow; the latter takes an object's children first. Both call forget,
 * which blanks a component's slots in the update lists without shifting other entries, and
 * compactUpdaters closes those holes at the end.
 */
#include <algorithm>

#include "engine/core/engine.h"
#include "engine/log/log.h"

namespace eng {

namespace {
constexpr int kMaxRemovalRounds = 64;  // onDestroy may remove more; stop a runaway chain
}

void Engine::processRemovals() {
    for (int round = 0; round < kMaxRemovalRounds; ++round) {
        if (pendingRemovals_.empty() && pendingComponentRemovals_.empty()) break;
        std::vector<ComponentRefBase> components;
        // Swapped out first, so a callback that queues another removal does not disturb this walk;
        // the next round takes it.
        components.swap(pendingComponentRemovals_);
        for (const ComponentRefBase& ref : components) {
            SceneObject* o = ref.object().get();
            Component* c = ref.getBase();
            if (o != nullptr && c != nullptr) removeComponentNow(*o, *c);
        }
        std::vector<ObjectRef> objects;
        objects.swap(pendingRemovals_);
        for (const ObjectRef& ref : objects) {
            if (SceneObject* o = ref.get()) removeNow(*o);
        }
    }
    if (!pendingRemovals_.empty() || !pendingComponentRemovals_.empty()) {
        log_.error("removal chain did not settle within one frame; the rest waits for the next frame");
    }
    compactUpdaters();
}

void Engine::removeComponentNow(SceneObject& object, Component& c) {
    if (c.enableCalled_) {
        // Cleared before the callback, so a removal that re-enters here cannot call onDisable
        // twice.
        c.enableCalled_ = false;
        c.onDisable();
    }
    if (c.awoken_) c.onDestroy();
    c.onDetach();
    scheduler_.cancelOwner(c.id_);
    // The update lists hold raw pointers, so the slots must be blanked before the erase below
    // destroys c.
    forget(c);
    std::erase_if(object.components_, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

void Engine::removeNow(SceneObject& object) {
    // Held by value because object may be destroyed while its children go; only self can tell
    // afterwards.
    const ObjectRef self = object.ref();
    object.removalPending_ = true;
    if (!object.children_.empty()) {
        // A copy: each child leaves the list as it goes, and callbacks may change it.
        ShortList<ObjectRef, 16> kids;
        for (const ObjectRef& kid : object.children_) kids.push_back(kid);
        for (const ObjectRef& kid : kids) {
            if (SceneObject* k = kid.get()) removeNow(*k);
        }
    }
    SceneObject* o = self.get();
    if (o == nullptr) return;  // a child's onDestroy removed it already
    // Separate passes, so all components are disabled before the first onDestroy runs. onDetach
    // also reaches components that never woke.
    for (const auto& c : o->components_) {
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            c->onDisable();
        }
    }
    for (const auto& c : o->components_) {
        if (c->awoken_) c->onDestroy();
    }
    for (const auto& c : o->components_) {
        c->onDetach();
        forget(*c);
    }
    scheduler_.cancelObject(o->id());
    if (SceneObject* p = o->parent_.get()) {
        std::erase(p->children_, self);
    } else {
        rootsRemove(o->id());
    }
    // Resources are kept across loads; one moved under a parent since (no longer
    // kept) would leave an entry that merely reads empty.
    if (o->persistent_) {
        for (auto it = resources_.begin(); it != resources_.end();) {
            it = it->second == self ? resources_.erase(it) : std::next(it);
        }
    }
    // Comes last because it destroys the object and o dangles afterwards.
    registry_.release(o->id());
}

void Engine::forget(Component& c) {
    // A component joins the lists when it starts; before that its stored index means nothing.
    if (c.started_ && c.wantsUpdate_) {
        updaters_[c.updaterIndex_] = nullptr;
        firstHoleUpdater_ = std::min(firstHoleUpdater_, c.updaterIndex_);
    }
    if (c.started_ && c.wantsLateUpdate_) {
        lateUpdaters_[c.lateIndex_] = nullptr;
        firstHoleLate_ = std::min(firstHoleLate_, c.lateIndex_);
    }
}

void Engine::compactUpdaters() {
    if (firstHoleUpdater_ == SIZE_MAX && firstHoleLate_ == SIZE_MAX) return;
    // Everything below the first hole is already in place.
    auto compact = [](std::vector<Component*>& list, size_t from, size_t Component::*slot) {
        // A list without holes passes SIZE_MAX, which becomes its size here, so nothing moves.
        // With [A, null, B, null, C] and from = 1, B moves to 1, C to 2, and the size drops to 3.
        size_t out = std::min(from, list.size());
        for (size_t i = out; i < list.size(); ++i) {
            Component* c = list[i];
            if (c == nullptr) continue;
            c->*slot = out;
            list[out++] = c;
        }
        list.resize(out);
    };
    compact(updaters_, firstHoleUpdater_, &Component::updaterIndex_);
    compact(lateUpdaters_, firstHoleLate_, &Component::lateIndex_);
    firstHoleUpdater_ = SIZE_MAX;
    firstHoleLate_ = SIZE_MAX;
}

}  // namespace eng
