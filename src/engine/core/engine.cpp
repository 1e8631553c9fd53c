#include "engine/core/engine.h"

#include <atomic>
#include <cassert>

#include "engine/animation/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/camera/camera.h"
#include "engine/input/pointer.h"
#include "engine/log/log.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/ui_system.h"

namespace eng {

Engine::Engine(EngineConfig config, Log& log, SettingsStore* settings)
    : config_(config),
      log_(log),
      settings_(settings),
      targetFrameRate_(config.targetFrameRate),
      screenSize_(config.screenSize),
      random_(config.seed),
      physics_(std::make_unique<PhysicsWorld>(*this)),
      animation_(std::make_unique<AnimationSystem>(*this)),
      audio_(std::make_unique<AudioSystem>(*this)),
      ui_(std::make_unique<UiSystem>(*this)),
      pointer_(std::make_unique<Pointer>()) {}

Engine::~Engine() {
    // Tear down every object with its callbacks while the subsystems still exist.
    // The name index goes with the engine: nothing needs to leave it.
    bulkRemoval_ = true;
    const std::vector<ObjectRef> roots = roots_;
    for (const ObjectRef& r : roots) {
        if (SceneObject* o = r.get()) removeNow(*o);
    }
}

ObjectRef Engine::createObject(std::string name, ObjectRef parent) {
    const ObjectId id = registry_.reserve();
    SceneObject& object = registry_.emplace(id, std::move(name));
    rootsAdd(object.ref());
    if (parent) object.setParent(parent, false);
    return object.ref();
}

ObjectRef Engine::createTemplate(std::string name) {
    ObjectRef ref = createObject(std::move(name));
    SceneObject& object = *ref.get();
    object.templateRoot_ = true;
    object.refreshActive(true, true);
    return ref;
}

void Engine::keepAcrossLoads(ObjectRef ref) {
    SceneObject* object = ref.get();
    if (object == nullptr) return;
    if (object->parent_) object->setParent({}, true);
    object->persistent_ = true;
}

size_t Engine::nextServiceSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}

void Engine::rootsAdd(ObjectRef ref) { roots_.push_back(ref); }

void Engine::rootsRemove(ObjectId id) {
    // A root is listed once. Looked for from the end: an object made under a parent
    // passes through the roots as the newest one.
    for (size_t i = roots_.size(); i > 0; --i) {
        if (roots_[i - 1].id() == id) {
            roots_.erase(roots_.begin() + static_cast<std::ptrdiff_t>(i - 1));
            return;
        }
    }
}

Component& Engine::attachComponent(SceneObject& object, std::unique_ptr<Component> component) {
    Component& c = *component;
    c.engine_ = this;
    c.registry_ = &registry_;
    c.owner_ = object.id();
    c.ownerObject_ = &object;
    c.id_ = nextComponentId_++;
    // Room for three at the first: the allocator hands out no smaller block than that.
    if (object.components_.capacity() == 0) object.components_.reserve(3);
    object.components_.push_back(std::move(component));
    c.onAttach();
    if (object.activeInHierarchy()) wake(c);
    return c;
}

void Engine::wake(Component& c) {
    if (building_) {
        deferredWakes_.push_back(c.refBase());
        return;
    }
    if (!c.awoken_) {
        c.awoken_ = true;
        c.awake();
    }
    // awake may have switched the component or its object off.
    if (c.enabled_ && !c.enableCalled_ && !c.removalPending_ && c.object().activeInHierarchy()) {
        c.enableCalled_ = true;
        c.onEnable();
        if (!c.started_) startQueue_.push_back(c.refBase());
    }
}

void Engine::activationChanged(SceneObject& object, bool nowActive) {
    // Work on ids: callbacks may add components to this object.
    for (uint64_t id : object.componentIds()) {
        Component* c = object.componentById(id);
        if (c == nullptr) continue;
        if (nowActive) {
            wake(*c);
        } else {
            c->stopSequences();
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                c->onDisable();
            }
        }
    }
}

void Engine::componentEnabledChanged(Component& c) {
    const SceneObject* owner = resolve(c.owner_);
    if (owner == nullptr || !owner->activeInHierarchy()) return;
    if (c.enabled_) {
        wake(c);
    } else if (c.enableCalled_) {
        c.enableCalled_ = false;
        c.onDisable();
    }
}

void Engine::destroy(ObjectRef ref) {
    SceneObject* object = ref.get();
    if (object == nullptr || object->removalPending_) return;
    object->removalPending_ = true;
    pendingRemovals_.push_back(ref);
}

void Engine::destroy(Component& component) {
    if (component.removalPending_) return;
    component.removalPending_ = true;
    pendingComponentRemovals_.push_back(component.refBase());
}

void Engine::registerResource(const std::string& path, ObjectRef templ) {
    if (SceneObject* o = templ.get()) keepAcrossLoads(o->ref());
    resources_[path] = templ;
}

ObjectRef Engine::findResource(std::string_view path) const {
    auto it = resources_.find(path);
    return it != resources_.end() ? it->second : ObjectRef();
}

ObjectRef Engine::loadResource(std::string_view path) const {
    auto it = resources_.find(path);
    if (it == resources_.end() || !it->second) {
        log_.error("resource not found: " + std::string(path));
        return {};
    }
    return it->second;
}

Camera* Engine::mainCamera() const {
    // As a walk of the tree would pick: the first live object tagged "MainCamera"
    // with an enabled camera, else the first with one; an object counts by its first
    // enabled camera. Among the engine's few cameras rather than every object.
    Camera* first = nullptr;
    Camera* tagged = nullptr;
    for (Camera* cam : cameras_) {
        const SceneObject& o = cam->object();
        if (!cam->enabled() || !reached(o)) continue;
        // Only the object's first enabled camera counts.
        if (o.firstComponent<Camera>([](const Camera& c) { return c.enabled(); }) != cam) continue;
        if (first == nullptr || meetsFirst(o, first->object())) first = cam;
        if (o.compareTag("MainCamera") && (tagged == nullptr || meetsFirst(o, tagged->object()))) tagged = cam;
    }
    return tagged != nullptr ? tagged : first;
}

ObjectRef Engine::pickWorld(glm::vec2 screen, float maxDistance) {
    if (ui_->blocksWorldPick(screen)) return {};
    const Camera* camera = mainCamera();
    if (camera == nullptr) return {};
    const auto hit = maxDistance < 0.0f ? physics_->raycast(camera->screenPointToRay(screen))
                                        : physics_->raycast(camera->screenPointToRay(screen), maxDistance);
    return hit ? hit->object : ObjectRef();
}

}  // namespace eng
