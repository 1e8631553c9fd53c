#pragma once

#include <cstdint>

#include "engine/core/object_id.h"
#include "engine/core/object_registry.h"

namespace eng {

class Engine;
class SceneObject;
class Component;

// Component* to T* when the component is a T, else null (defined with Component).
template <typename T>
T* castComponent(Component* component);

// Weak reference to a scene object. Reads as empty once the object is removed.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(const ObjectRegistry* registry, ObjectId id) : registry_(registry), id_(id) {}

    // Inline: handles are resolved many times a frame.
    SceneObject* get() const { return registry_ != nullptr ? registry_->get(id_) : nullptr; }
    SceneObject* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

    ObjectId id() const { return id_; }
    Engine* engine() const { return registry_ != nullptr ? registry_->engine() : nullptr; }
    void reset() { *this = ObjectRef(); }

    bool operator==(const ObjectRef& other) const { return id_ == other.id_; }

private:
    const ObjectRegistry* registry_ = nullptr;
    ObjectId id_;
};

// Weak reference to one component of an object. Reads as empty once either the
// object or that component is removed. It remembers where in the object's list
// it last found the component and looks there first; the id is always checked.
class ComponentRefBase {
public:
    ComponentRefBase() = default;
    ComponentRefBase(ObjectRef object, uint64_t componentId) : object_(object), componentId_(componentId) {}
    // With a first guess at the component's index in its object's list.
    ComponentRefBase(ObjectRef object, uint64_t componentId, uint32_t hint)
        : object_(object), componentId_(componentId), hint_(hint) {}

    Component* getBase() const;
    // The same, inline for hot loops; defined in scene_object.h, which its callers include.
    inline Component* getBaseInline() const;
    ObjectRef object() const { return object_; }
    uint64_t componentId() const { return componentId_; }
    void reset() { *this = ComponentRefBase(); }
    bool operator==(const ComponentRefBase& other) const {
        return object_ == other.object_ && componentId_ == other.componentId_;
    }

protected:
    ObjectRef object_;
    uint64_t componentId_ = 0;

private:
    mutable uint32_t hint_ = 0;  // index in the object's component list at the last lookup
};

template <typename T>
class ComponentRef : public ComponentRefBase {
public:
    ComponentRef() = default;
    ComponentRef(ObjectRef object, uint64_t componentId) : ComponentRefBase(object, componentId) {}
    explicit ComponentRef(const ComponentRefBase& base) : ComponentRefBase(base) {}

    T* get() const {
        Component* c = getBase();
        return c != nullptr ? castComponent<T>(c) : nullptr;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
};

// Spawning a copy of an object tree calls every copied component's visitRefs with
// a visitor that points references into the source tree at the matching copies.
class RefVisitor {
public:
    virtual ~RefVisitor() = default;
    virtual void visit(ObjectRef& ref) = 0;
    virtual void visit(ComponentRefBase& ref) = 0;
};

}  // namespace eng
