#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/action_queue.h"
#include "engine/core/name_index.h"
#include "engine/core/object_registry.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/time/clock.h"
#include "engine/time/scheduler.h"

namespace eng {

class Log;
class SettingsStore;
class PhysicsWorld;
class AnimationSystem;
class AudioSystem;
class UiSystem;
class Pointer;
class Camera;

struct EngineConfig {
    uint64_t seed = 1;
    double fixedFrameTime = 1.0 / 60.0;  // frame time of headless runs
    double physicsStep = 1.0 / 60.0;
    int targetFrameRate = 60;
    glm::vec2 screenSize{540.0f, 960.0f};
};

using SceneBuilder = std::function<void(Engine&)>;

// Owns the scene tree and every subsystem, and runs one frame at a time:
// input -> queued actions -> physics steps -> start -> update -> timed sequences
// -> animation -> late update -> removals -> scene switch -> settings commit.
class Engine {
public:
    Engine(EngineConfig config, Log& log, SettingsStore* settings = nullptr);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // --- objects -----------------------------------------------------------
    ObjectRef createObject(std::string name, ObjectRef parent = {});
    // A template is kept out of the world (never updated, never found, no physics)
    // and only serves as the source of spawned copies.
    ObjectRef createTemplate(std::string name);
    // Deep copy of an object tree; the copy of the root is named "<name>(Clone)"
    // and is live even when the source is a template.
    ObjectRef spawn(ObjectRef source, ObjectRef parent = {});
    ObjectRef spawn(ObjectRef source, const glm::vec3& position, const glm::quat& rotation,
                    ObjectRef parent = {});
    // Removal takes effect at the end of the frame, with the object's children.
    void destroy(ObjectRef object);
    void destroy(Component& component);
    // Survives scene loads (moved to the root of the tree if it has a parent).
    void keepAcrossLoads(ObjectRef object);
    SceneObject* resolve(ObjectId id) const { return registry_.get(id); }
    const ObjectRegistry& registry() const { return registry_; }

    // --- finding -----------------------------------------------------------
    // Active objects only, in tree order (roots in creation order, depth first).
    ObjectRef find(std::string_view name) const;
    ObjectRef findWithTag(std::string_view tag) const;
    std::vector<ObjectRef> findAllWithTag(std::string_view tag) const;
    template <typename T>
    T* findObjectOfType() const;
    template <typename T>
    std::vector<T*> findObjectsOfType() const;
    // Walks every live (non-template) object, active or not, in tree order.
    void forEachObject(const std::function<void(SceneObject&)>& fn, bool includeInactive = true) const;
    const std::vector<ObjectRef>& roots() const { return roots_; }
    // Whether a walk of the tree in that order meets `a` before `b`.
    bool meetsFirst(const SceneObject& a, const SceneObject& b) const;

    // --- resources -----------------------------------------------------------
    // Resources are templates registered under a path ("Skills/EffectExplosion")
    // that live for the whole run.
    void registerResource(const std::string& path, ObjectRef templ);
    ObjectRef loadResource(std::string_view path) const;
    // The same, reading empty without a word in the log when there is none: for a
    // builder that makes its resources once and takes them as they are later.
    ObjectRef findResource(std::string_view path) const;

    // --- scenes --------------------------------------------------------------
    void registerScene(const std::string& name, SceneBuilder builder);
    bool hasScene(std::string_view name) const;
    // Takes effect at the end of the frame; returns false (and logs) for an unknown name.
    bool loadScene(const std::string& name);
    // Builds a scene at once, outside the frame (for start-up and tests).
    bool loadSceneNow(const std::string& name);
    const std::string& activeScene() const { return activeScene_; }
    uint64_t sceneLoadCount() const { return sceneLoads_; }

    // --- frames --------------------------------------------------------------
    // Runs one frame; dt < 0 uses the fixed frame time.
    void runFrame(double dt = -1.0);
    void runFrames(int count);
    // Runs frames until this much game time has passed (or at once, while paused).
    void runFor(double seconds);

    // --- services ------------------------------------------------------------
    const Clock& time() const { return clock_; }
    Clock& time() { return clock_; }
    Random& random() { return random_; }
    Log& log() const { return log_; }
    SettingsStore* settings() const { return settings_; }
    ActionQueue& actions() { return actions_; }
    Scheduler& scheduler() { return scheduler_; }
    PhysicsWorld& physics() { return *physics_; }
    AnimationSystem& animation() { return *animation_; }
    AudioSystem& audio() { return *audio_; }
    UiSystem& ui() { return *ui_; }
    Pointer& pointer() { return *pointer_; }
    const EngineConfig& config() const { return config_; }
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    glm::vec2 screenSize() const { return screenSize_; }
    void setScreenSize(glm::vec2 size) { screenSize_ = size; }

    // The camera the world is seen and picked through: the first active camera
    // tagged "MainCamera", else the first active camera.
    Camera* mainCamera() const;
    // Ray cast from the main camera through a screen point, unless a visible UI
    // panel covers that point. Returns the hit collider's object.
    ObjectRef pickWorld(glm::vec2 screen, float maxDistance = -1.0f);

    uint64_t frameCount() const { return clock_.frameCount(); }
    // Bumped whenever an object changes parent or name, so lookups through the tree
    // (a volume's body, a child by path) can be kept until then.
    uint64_t hierarchyVersion() const { return hierarchyVersion_; }
    // A fresh stamp for a recomputed world transform.
    uint64_t nextWorldStamp() { return ++worldStamps_; }

    // The application is in the background (window unfocused or minimised, or a
    // script's `pause`): a change holds or releases every sound (AudioSystem::setPaused),
    // then tells every active component (onApplicationPause); while paused runFrame
    // does nothing, so game and real time stand still and callbacks queued for the
    // main thread wait. Setting the same state again is a no-op.
    void setApplicationPaused(bool paused);
    bool applicationPaused() const { return applicationPaused_; }

    // A scene or the front end asks the run to end after the current frame.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Objects the layers above hand to their components (the game's context, the
    // platform services), looked up by type. The engine does not own them.
    template <typename T>
    void setService(T* service) {
        const size_t slot = serviceSlot<T>();
        if (slot >= services_.size()) services_.resize(slot + 1, nullptr);
        services_[slot] = service;
    }
    // Looked up many times a frame by components: one slot per service type.
    template <typename T>
    T* service() const {
        const size_t slot = serviceSlot<T>();
        return slot < services_.size() ? static_cast<T*>(services_[slot]) : nullptr;
    }

    // Runs once a frame, right after the main-thread action queue, with the frame
    // clock's real (unscaled) time: the layers above tick their outside services
    // here, whatever scene is loaded. Hooks run in the order added and stay for the
    // engine's life, so what they call must outlive the engine.
    void addFrameHook(std::function<void(double realTime)> hook) { frameHooks_.push_back(std::move(hook)); }

private:
    friend class SceneObject;
    friend class Component;
    friend class Camera;

    // Whether the walks of the tree (roots in order, depth first) reach `object`:
    // it and all above it are live (active, not a template).
    static bool reached(const SceneObject& object);

    Component& attachComponent(SceneObject& object, std::unique_ptr<Component> component);
    void activationChanged(SceneObject& object, bool nowActive);
    void componentEnabledChanged(Component& component);
    void wake(Component& component);
    void rootsAdd(ObjectRef ref);
    void rootsRemove(ObjectId id);
    ObjectRef cloneTree(SceneObject& source, ObjectRef parent,
                        std::vector<std::pair<ObjectId, ObjectId>>& objectMap,
                        std::vector<std::pair<uint64_t, uint64_t>>& componentMap);
    void runStarts();
    void joinUpdaters(Component& component);
    void runUpdates(bool late);
    void processRemovals();
    void removeNow(SceneObject& object);
    void removeComponentNow(SceneObject& object, Component& component);
    void switchSceneIfRequested();
    void unloadScene();
    void compactUpdaters();
    void forget(Component& component);

    EngineConfig config_;
    Log& log_;
    SettingsStore* settings_;
    NameIndex names_;  // before the registry: objects leave it as they die
    ObjectRegistry registry_{this};
    // Every attached camera, live or not: the main camera is picked among these.
    std::vector<Camera*> cameras_;
    std::vector<ObjectRef> roots_;
    // The started components with an update, and those with a lateUpdate, each in
    // attach order. A component joins at its first start, so those that never start
    // (a template's, an inactive object's) cost the passes nothing.
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    // Lowest slots emptied since the last compaction: the lists are kept whole below them.
    size_t firstHoleUpdater_ = SIZE_MAX;
    size_t firstHoleLate_ = SIZE_MAX;
    std::vector<ComponentRefBase> startQueue_;
    std::vector<ComponentRefBase> startSpare_;  // an empty buffer for the next start pass
    std::vector<ObjectRef> pendingRemovals_;
    std::vector<ComponentRefBase> pendingComponentRemovals_;
    std::map<std::string, ObjectRef, std::less<>> resources_;
    std::map<std::string, SceneBuilder, std::less<>> scenes_;
    std::string activeScene_;
    std::optional<std::string> requestedScene_;
    uint64_t sceneLoads_ = 0;
    bool building_ = false;  // a scene builder is running: wake-ups wait for it to finish
    std::vector<ComponentRefBase> deferredWakes_;
    std::vector<ComponentRefBase> wakeSpare_;  // an empty buffer for the next scene's wake-ups
    // A scene's teardown is under way: dying objects leave the name index in one sweep
    // afterwards instead of one by one.
    bool bulkRemoval_ = false;
    uint64_t nextComponentId_ = 1;
    int targetFrameRate_;
    glm::vec2 screenSize_;
    double physicsAccumulator_ = 0.0;
    // One slot number per service type, the same in every engine of the process:
    // handed out at a type's first use (a static inside a template is one per type).
    static size_t nextServiceSlot();
    template <typename T>
    static size_t serviceSlot() {
        static const size_t slot = nextServiceSlot();
        return slot;
    }
    std::vector<void*> services_;  // by slot number
    bool quitRequested_ = false;
    bool applicationPaused_ = false;
    std::vector<std::function<void(double)>> frameHooks_;
    uint64_t hierarchyVersion_ = 1;
    uint64_t worldStamps_ = 0;

    Clock clock_;
    Random random_;
    ActionQueue actions_;
    Scheduler scheduler_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<UiSystem> ui_;
    std::unique_ptr<Pointer> pointer_;
};

template <typename T>
T* Engine::findObjectOfType() const {
    T* found = nullptr;
    forEachObject(
        [&](SceneObject& o) {
            if (found == nullptr) found = o.getComponent<T>();
        },
        false);
    return found;
}

template <typename T>
std::vector<T*> Engine::findObjectsOfType() const {
    std::vector<T*> out;
    forEachObject(
        [&](SceneObject& o) {
            for (T* t : o.getComponents<T>()) out.push_back(t);
        },
        false);
    return out;
}

}  // namespace eng
