#pragma once

#include <cassert>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/object_ref.h"

namespace eng {

class Collider;
class UiTrigger2D;
class SceneObject;

enum class TimeKind { Game, Real };

// Base of everything attached to a scene object. The engine calls the lifecycle
// hooks in this order: awake (first activation), onEnable, start (before the first
// update), update / lateUpdate every frame while active and enabled, onDisable,
// onDestroy (at the end of the frame the component or its object is removed).
class Component {
public:
    virtual ~Component() = default;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Physics callbacks, delivered to the collider's object and, when the collider
    // belongs to a body further up the tree, to the body's object as well.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onContactEnter(Collider& /*other*/) {}
    virtual void onContactStay(Collider& /*other*/) {}
    virtual void onContactExit(Collider& /*other*/) {}

    // Overlaps between 2-D trigger volumes of UI elements.
    virtual void onTrigger2DEnter(UiTrigger2D& /*other*/) {}
    virtual void onTrigger2DStay(UiTrigger2D& /*other*/) {}
    virtual void onTrigger2DExit(UiTrigger2D& /*other*/) {}

    // The application went to the background (true) or came back (false); sent to
    // every active, enabled component of the live tree (Engine::setApplicationPaused).
    virtual void onApplicationPause(bool /*paused*/) {}

    // Animation keyframe events call named operations; return true when handled.
    virtual bool onAnimationEvent(std::string_view /*name*/) { return false; }

    // Lets spawning re-point references into a copied tree; list every ref field.
    virtual void visitRefs(RefVisitor& /*visitor*/) {}

    virtual std::unique_ptr<Component> clone() const = 0;

    Engine& engine() const { return *engine_; }
    SceneObject& object() const {
        assert(ownerObject_ != nullptr && "component used before it was attached");
        return *ownerObject_;
    }
    ObjectRef objectRef() const { return ObjectRef(registry_, owner_); }
    uint64_t id() const { return id_; }
    ComponentRefBase refBase() const { return ComponentRefBase(objectRef(), id_); }
    template <typename T>
    ComponentRef<T> refAs() const {
        return ComponentRef<T>(refBase());
    }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    inline bool isActiveAndEnabled() const;  // defined with SceneObject
    bool removalPending() const { return removalPending_; }

    // Timed sequences owned by this component: stopped when it is removed or its
    // object is deactivated.
    void runAfter(double seconds, std::function<void()> action, TimeKind kind = TimeKind::Game);
    void stopSequences();

    template <typename T>
    T* getComponent() const;

    bool wantsUpdate() const { return wantsUpdate_; }
    bool wantsLateUpdate() const { return wantsLateUpdate_; }
    // Which physics callbacks are overridden (bits of PhysicsCallbacks): delivery
    // skips the others, which would do nothing.
    enum PhysicsCallbacks : uint8_t {
        kTriggerEnter = 1,
        kTriggerStay = 2,
        kTriggerExit = 4,
        kContactEnter = 8,
        kContactStay = 16,
        kContactExit = 32,
    };
    bool hearsPhysics() const { return physicsCallbacks_ != 0; }
    bool hears(uint8_t callbacks) const { return (physicsCallbacks_ & callbacks) != 0; }

protected:
    Component() = default;
    Component(const Component& other)
        : enabled_(other.enabled_),
          wantsUpdate_(other.wantsUpdate_),
          wantsLateUpdate_(other.wantsLateUpdate_),
          physicsCallbacks_(other.physicsCallbacks_) {}
    Component& operator=(const Component&) = delete;

    // Engine-side registration with a subsystem (colliders with physics, ...).
    virtual void onAttach() {}
    virtual void onDetach() {}
    // Engine-side: isActiveAndEnabled() may have just changed (the component was
    // switched, or its object became active or inactive in the tree). Runs before any
    // game callback hears of it.
    virtual void onLiveChanged() {}

    void setUpdateFlags(bool update, bool lateUpdate) {
        wantsUpdate_ = update;
        wantsLateUpdate_ = lateUpdate;
    }
    void setPhysicsCallbacks(uint8_t callbacks) { physicsCallbacks_ = callbacks; }

private:
    friend class Engine;
    friend class SceneObject;

    Engine* engine_ = nullptr;
    const ObjectRegistry* registry_ = nullptr;
    ObjectId owner_;
    // The object this component is attached to. Components live and die inside
    // their object, so this never outlives what it points at.
    SceneObject* ownerObject_ = nullptr;
    uint64_t id_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // onEnable ran and onDisable has not yet
    bool removalPending_ = false;
    size_t updaterIndex_ = 0;  // slot in the engine's list of started components with an update
    size_t lateIndex_ = 0;     // and in its list of those with a lateUpdate
    bool wantsUpdate_ = true;
    bool wantsLateUpdate_ = true;
    uint8_t physicsCallbacks_ = 0x3f;  // all six
};

// Derive components from Cloneable<T>: it supplies the deep copy and tells the
// engine whether T has per-frame work or physics callbacks at all, so idle
// components cost nothing.
template <typename Derived, typename Base = Component>
class Cloneable : public Base {
public:
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    Cloneable() {
        this->setUpdateFlags(!std::is_same_v<decltype(&Derived::update), void (Component::*)()>,
                             !std::is_same_v<decltype(&Derived::lateUpdate), void (Component::*)()>);
        using Callback = void (Component::*)(Collider&);
        auto own = [](bool overridden, uint8_t bit) { return overridden ? bit : uint8_t{0}; };
        this->setPhysicsCallbacks(
            own(!std::is_same_v<decltype(&Derived::onTriggerEnter), Callback>, Component::kTriggerEnter) |
            own(!std::is_same_v<decltype(&Derived::onTriggerStay), Callback>, Component::kTriggerStay) |
            own(!std::is_same_v<decltype(&Derived::onTriggerExit), Callback>, Component::kTriggerExit) |
            own(!std::is_same_v<decltype(&Derived::onContactEnter), Callback>, Component::kContactEnter) |
            own(!std::is_same_v<decltype(&Derived::onContactStay), Callback>, Component::kContactStay) |
            own(!std::is_same_v<decltype(&Derived::onContactExit), Callback>, Component::kContactExit));
    }
    Cloneable(const Cloneable&) = default;
};

// Type checks run many times a frame (getComponent, component refs). An exact type
// match is one pointer compare; otherwise whether a dynamic type is a T is found
// once with a real cast and remembered in a small per-thread table.
template <typename T>
T* castComponent(Component* component) {
    if constexpr (std::is_base_of_v<Component, T>) {
        const std::type_info* type = &typeid(*component);
        if (type == &typeid(T)) return static_cast<T*>(component);
        struct Known {
            const std::type_info* type;
            bool is;
        };
        thread_local Known known[32];
        Known& k = known[(reinterpret_cast<uintptr_t>(type) >> 4) & 31];
        if (k.type != type) k = Known{type, dynamic_cast<T*>(component) != nullptr};
        return k.is ? static_cast<T*>(component) : nullptr;
    } else {
        return dynamic_cast<T*>(component);
    }
}

}  // namespace eng
