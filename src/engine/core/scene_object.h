#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/core/short_list.h"

namespace eng {

// A node of the scene tree: name, tag, active flag, transform, components.
// Rotations are quaternions; Euler angles are in degrees, applied z, then x, then y.
// +z is forward, +x right, +y up.
class SceneObject {
public:
    SceneObject(Engine& engine, ObjectId id, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    ObjectId id() const { return id_; }
    ObjectRef ref() const { return ObjectRef(registry_, id_); }
    Engine& engine() const { return *engine_; }

    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    bool isTemplate() const { return inTemplate_; }
    bool removalPending() const { return removalPending_; }

    // Hierarchy.
    ObjectRef parent() const { return parent_; }
    const std::vector<ObjectRef>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    ObjectRef child(size_t index) const;
    // Child by name or by a path "a/b/c", inactive ones included; empty when absent.
    ObjectRef findChild(std::string_view path) const;
    void setParent(ObjectRef parent, bool keepWorldPosition = true);
    bool isDescendantOf(const SceneObject& ancestor) const;

    // Local transform. Writing the value it already has changes nothing, so the
    // cached world values below stay valid (units re-aim and re-place every frame).
    const glm::vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(const glm::vec3& p) {
        if (p == localPosition_) return;
        localPosition_ = p;
        localChanged();
    }
    const glm::quat& localRotation() const { return localRotation_; }
    void setLocalRotation(const glm::quat& q) {
        const glm::quat n = glm::normalize(q);
        if (n == localRotation_) return;
        localRotation_ = n;
        localChanged();
    }
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalScale(const glm::vec3& s) {
        if (s == localScale_) return;
        localScale_ = s;
        localChanged();
    }
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& degrees);

    // World transform.
    glm::mat4 localToWorld() const;
    // Changes whenever the world transform is recomputed after a move, so a value
    // derived from it can be kept until the stamp changes.
    uint64_t worldStamp() const {
        refreshWorld();
        return worldStamp_;
    }
    glm::mat4 worldToLocal() const;
    // Read straight from the cache while it is valid (for a root it then holds the
    // local values themselves), else worked out as the cases below say.
    glm::vec3 position() const { return worldDirty_ ? dirtyPosition() : glm::vec3(world_[3]); }
    void setPosition(const glm::vec3& world);
    glm::quat rotation() const { return worldDirty_ ? dirtyRotation() : worldRotation_; }
    void setRotation(const glm::quat& world);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const { return worldDirty_ ? dirtyLossyScale() : worldScale_; }
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 transformPoint(const glm::vec3& local) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
    void translate(const glm::vec3& worldDelta) { setPosition(position() + worldDelta); }
    // Turn so that forward points at the target, keeping +y up where possible.
    void lookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
    void rotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);

    // Components.
    template <typename T, typename... Args>
    T& addComponent(Args&&... args);
    template <typename T>
    T* getComponent() const;
    template <typename T>
    std::vector<T*> getComponents() const;
    // The first T for which `pred` holds, walking the components in place (no list made).
    template <typename T, typename Pred>
    T* firstComponent(Pred&& pred) const;
    template <typename T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* getComponentInParent() const;
    // The ids of this object's components now, in order: for walking them while
    // callbacks may add or remove components (look each up again by id).
    ShortList<uint64_t, 8> componentIds() const {
        ShortList<uint64_t, 8> ids;
        for (const auto& c : components_) ids.push_back(c->id_);
        return ids;
    }
    Component* componentById(uint64_t id) const {
        uint32_t hint = 0;
        return componentById(id, hint);
    }
    // The same, looking at index `hint` first; a find elsewhere moves the hint there.
    Component* componentById(uint64_t id, uint32_t& hint) const {
        if (hint < components_.size() && components_[hint]->id_ == id) return components_[hint].get();
        for (size_t k = 0; k < components_.size(); ++k) {
            if (components_[k]->id_ == id) {
                hint = static_cast<uint32_t>(k);
                return components_[k].get();
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    Component& attach(std::unique_ptr<Component> component);
    void refreshActive(bool parentActive, bool inTemplate);
    // World values are cached and recomputed on the first read after this object or
    // an ancestor moved. A dirty object's descendants are always dirty too.
    void markTransformDirty();
    void localChanged() {
        localDirty_ = true;
        markTransformDirty();
    }
    void refreshWorld() const;
    glm::vec3 dirtyPosition() const;
    glm::quat dirtyRotation() const;
    glm::vec3 dirtyLossyScale() const;

    Engine* engine_;
    const ObjectRegistry* registry_;
    ObjectId id_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool inTemplate_ = false;
    bool templateRoot_ = false;
    bool persistent_ = false;
    bool removalPending_ = false;
    ObjectRef parent_;
    std::vector<ObjectRef> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    std::vector<std::unique_ptr<Component>> components_;
    mutable bool worldDirty_ = true;
    // The children that worked out their world values from this object's since it was
    // last marked: every valid child is among them, so a mark walks these only (a
    // unit's model, bars and effects are mostly never read). listedUnder_ is the
    // parent whose list holds this object, so it is listed once; a list may also hold
    // a child that has since moved elsewhere, which a mark then merely sets dirty.
    mutable std::vector<ObjectRef> freshChildren_;
    mutable ObjectId listedUnder_;
    mutable glm::mat4 world_{1.0f};
    // Translation * rotation * scale of the local values, built at the first refresh
    // after one of them changed: a child whose parent moved reuses it.
    mutable glm::mat4 local_{1.0f};
    mutable bool localDirty_ = true;
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 worldScale_{1.0f};
    mutable uint64_t worldStamp_ = 0;
    // The inverse of world_ as of worldStamp_ == inverseStamp_ (0: none yet), for
    // placing children by world position under a parent that stays put.
    mutable glm::mat4 inverseWorld_{1.0f};
    mutable uint64_t inverseStamp_ = 0;

    // Units re-aim at a standing target and turn their bars upright every frame. The
    // last inputs and result of setRotation under a parent and of lookAt are kept; the
    // same inputs, bit for bit, give the same result without working it out again.
    struct RotationMemo {
        bool valid = false;
        glm::quat parentRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::quat world{1.0f, 0.0f, 0.0f, 0.0f};
        glm::quat local{1.0f, 0.0f, 0.0f, 0.0f};
    };
    struct LookMemo {
        bool valid = false;
        glm::vec3 delta{0.0f};
        glm::vec3 worldUp{0.0f};
        glm::quat world{1.0f, 0.0f, 0.0f, 0.0f};
    };
    RotationMemo rotationMemo_;
    LookMemo lookMemo_;
};

glm::quat eulerToQuat(const glm::vec3& degrees);
glm::vec3 quatToEuler(const glm::quat& q);

template <typename T, typename... Args>
T& SceneObject::addComponent(Args&&... args) {
    return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <typename T>
T* SceneObject::getComponent() const {
    for (const auto& c : components_) {
        if (T* t = castComponent<T>(c.get())) return t;
    }
    return nullptr;
}

template <typename T, typename Pred>
T* SceneObject::firstComponent(Pred&& pred) const {
    for (const auto& c : components_) {
        T* t = castComponent<T>(c.get());
        if (t != nullptr && pred(*t)) return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (T* t = castComponent<T>(c.get())) out.push_back(t);
    }
    return out;
}

template <typename T>
T* SceneObject::getComponentInChildren(bool includeInactive) const {
    if (includeInactive || activeInHierarchy_) {
        if (T* t = getComponent<T>()) return t;
    }
    for (const auto& child : children_) {
        if (SceneObject* c = child.get()) {
            if (T* t = c->getComponentInChildren<T>(includeInactive)) return t;
        }
    }
    return nullptr;
}

template <typename T>
T* SceneObject::getComponentInParent() const {
    for (const SceneObject* o = this; o != nullptr; o = o->parent_.get()) {
        if (T* t = o->getComponent<T>()) return t;
    }
    return nullptr;
}

Component* ComponentRefBase::getBaseInline() const {
    SceneObject* o = object_.get();
    return o != nullptr ? o->componentById(componentId_, hint_) : nullptr;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && ownerObject_ != nullptr && ownerObject_->activeInHierarchy();
}

template <typename T>
T* Component::getComponent() const {
    return object().getComponent<T>();
}

// Shows or hides the object a ref names when it still exists; an empty or stale
// ref is passed over. The list form does each entry in order.
inline void setActive(const ObjectRef& ref, bool active) {
    if (SceneObject* o = ref.get()) o->setActive(active);
}

inline void setActive(const std::vector<ObjectRef>& refs, bool active) {
    for (const ObjectRef& r : refs) setActive(r, active);
}

// The entry of a list, or an empty ref when the index is past its end.
inline ObjectRef refAt(const std::vector<ObjectRef>& list, size_t index) {
    return index < list.size() ? list[index] : ObjectRef();
}

}  // namespace eng
