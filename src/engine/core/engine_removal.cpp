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
    compactLive();
}

void Engine::removeComponentNow(SceneObject& object, Component& c) {
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        c.onDisable();
    }
    if (c.awoken_) c.onDestroy();
    c.onDetach();
    scheduler_.cancelOwner(c.id_);
    forget(c);
    std::erase_if(object.components_, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

void Engine::removeNow(SceneObject& object) {
    const ObjectRef self = object.ref();
    object.removalPending_ = true;
    const std::vector<ObjectRef> kids = object.children_;
    for (const ObjectRef& kid : kids) {
        if (SceneObject* k = kid.get()) removeNow(*k);
    }
    SceneObject* o = self.get();
    if (o == nullptr) return;  // a child's onDestroy removed it already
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
    for (auto it = resources_.begin(); it != resources_.end();) {
        it = it->second == self ? resources_.erase(it) : std::next(it);
    }
    registry_.release(o->id());
}

void Engine::forget(Component& c) {
    live_[c.liveIndex_] = nullptr;
    if (c.wantsUpdate_ || c.wantsLateUpdate_) updaters_[c.updaterIndex_] = nullptr;
    liveDirty_ = true;
}

void Engine::compactLive() {
    if (!liveDirty_) return;
    size_t out = 0;
    for (Component* c : live_) {
        if (c == nullptr) continue;
        c->liveIndex_ = out;
        live_[out++] = c;
    }
    live_.resize(out);
    out = 0;
    for (Component* c : updaters_) {
        if (c == nullptr) continue;
        c->updaterIndex_ = out;
        updaters_[out++] = c;
    }
    updaters_.resize(out);
    liveDirty_ = false;
}

}  // namespace eng
