#include "engine/core/engine.h"
#include "engine/log/log.h"

namespace eng {

void Engine::registerScene(const std::string& name, SceneBuilder builder) { scenes_[name] = std::move(builder); }

bool Engine::hasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

bool Engine::loadScene(const std::string& name) {
    if (!hasScene(name)) {
        log_.error("scene not found: " + name);
        return false;
    }
    requestedScene_ = name;
    return true;
}

bool Engine::loadSceneNow(const std::string& name) {
    if (!loadScene(name)) return false;
    switchSceneIfRequested();
    return true;
}

void Engine::switchSceneIfRequested() {
    if (!requestedScene_) return;
    const std::string name = *requestedScene_;
    requestedScene_.reset();
    unloadScene();
    activeScene_ = name;
    ++sceneLoads_;
    log_.info("scene loaded: " + name);

    // Every object of the new scene exists before any of them wakes.
    building_ = true;
    scenes_.at(name)(*this);
    building_ = false;
    // The list of wake-ups hands its entries over and takes the spare buffer, so
    // neither is grown from nothing again at the next load.
    std::vector<ComponentRefBase> wakes = std::move(wakeSpare_);
    wakes.swap(deferredWakes_);
    for (const ComponentRefBase& ref : wakes) {
        Component* c = ref.getBase();
        if (c != nullptr && c->object().activeInHierarchy()) wake(*c);
    }
    wakes.clear();
    wakeSpare_ = std::move(wakes);
}

void Engine::unloadScene() {
    const std::vector<ObjectRef> roots = roots_;
    const bool outer = !bulkRemoval_;  // a callback may load a scene in the middle of this
    bulkRemoval_ = true;
    for (const ObjectRef& r : roots) {
        SceneObject* o = r.get();
        if (o != nullptr && !o->persistent_) removeNow(*o);
    }
    if (outer) {
        bulkRemoval_ = false;
        names_.sweep(registry_);
    }
    // Removals asked for before the load are void: those objects are gone.
    std::erase_if(pendingRemovals_, [](const ObjectRef& r) { return !r; });
    std::erase_if(pendingComponentRemovals_, [](const ComponentRefBase& r) { return r.getBase() == nullptr; });
    compactUpdaters();
    physicsAccumulator_ = 0.0;
}

}  // namespace eng
