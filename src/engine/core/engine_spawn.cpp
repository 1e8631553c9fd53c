#include <algorithm>

#include "engine/core/engine.h"
#include "engine/log/log.h"

namespace eng {

namespace {

// Points references into the source tree at the matching objects of the copy;
// references to anything outside the tree are left as they are.
class CopyRemapper : public RefVisitor {
public:
    CopyRemapper(Engine& engine, const std::vector<std::pair<ObjectId, ObjectId>>& objects,
                 const std::vector<std::pair<uint64_t, uint64_t>>& components)
        : engine_(engine), objects_(objects), components_(components) {}

    void visit(ObjectRef& ref) override {
        if (const ObjectId* copy = mapped(ref.id())) ref = ObjectRef(&engine_.registry(), *copy);
    }

    void visit(ComponentRefBase& ref) override {
        const ObjectId* copy = mapped(ref.object().id());
        if (copy == nullptr) return;
        uint64_t componentId = 0;
        for (const auto& [from, to] : components_) {
            if (from == ref.componentId()) componentId = to;
        }
        ref = ComponentRefBase(ObjectRef(&engine_.registry(), *copy), componentId);
    }

private:
    const ObjectId* mapped(ObjectId id) const {
        for (const auto& [from, to] : objects_) {
            if (from == id) return &to;
        }
        return nullptr;
    }

    Engine& engine_;
    const std::vector<std::pair<ObjectId, ObjectId>>& objects_;
    const std::vector<std::pair<uint64_t, uint64_t>>& components_;
};

// Objects and components in a tree, so the maps of a copy are sized once.
void countTree(const SceneObject& object, size_t& objects, size_t& components) {
    ++objects;
    components += object.components().size();
    for (const ObjectRef& kid : object.children()) {
        if (const SceneObject* k = kid.get()) countTree(*k, objects, components);
    }
}

}  // namespace

ObjectRef Engine::cloneTree(SceneObject& source, ObjectRef parent,
                            std::vector<std::pair<ObjectId, ObjectId>>& objectMap,
                            std::vector<std::pair<uint64_t, uint64_t>>& componentMap) {
    const ObjectId id = registry_.reserve();
    SceneObject& copy = registry_.emplace(id, source.name());
    // Built as a template so nothing wakes before the whole tree and its
    // references are in place.
    copy.templateRoot_ = !parent;
    copy.inTemplate_ = true;
    copy.activeInHierarchy_ = false;
    copy.tag_ = source.tag_;
    copy.activeSelf_ = source.activeSelf_;
    copy.localPosition_ = source.localPosition_;
    copy.localRotation_ = source.localRotation_;
    copy.localScale_ = source.localScale_;
    if (SceneObject* p = parent.get()) {
        copy.parent_ = parent;
        p->children_.push_back(copy.ref());
    } else {
        rootsAdd(copy.ref());
    }
    objectMap.emplace_back(source.id(), id);
    copy.components_.reserve(source.components_.size());
    for (const auto& component : source.components_) {
        if (component->removalPending_) continue;
        Component& c = attachComponent(copy, component->clone());
        componentMap.emplace_back(component->id_, c.id_);
    }
    // Nothing here runs game code that could change the source tree: the copy is a
    // template until spawn() wakes it, so its children can be walked in place.
    copy.children_.reserve(source.children_.size());
    for (const ObjectRef& kid : source.children_) {
        if (SceneObject* k = kid.get()) cloneTree(*k, copy.ref(), objectMap, componentMap);
    }
    return copy.ref();
}

ObjectRef Engine::spawn(ObjectRef sourceRef, ObjectRef parent) {
    SceneObject* source = sourceRef.get();
    if (source == nullptr) {
        log_.error("spawn: the source object no longer exists");
        return {};
    }
    size_t objects = 0;
    size_t components = 0;
    countTree(*source, objects, components);
    std::vector<std::pair<ObjectId, ObjectId>> objectMap;
    std::vector<std::pair<uint64_t, uint64_t>> componentMap;
    objectMap.reserve(objects);
    componentMap.reserve(components);
    ObjectRef rootRef = cloneTree(*source, {}, objectMap, componentMap);
    SceneObject& root = *rootRef.get();
    // A fresh copy's new name: nothing can have looked it up by path yet.
    names_.remove(root.name_, root.id());
    root.name_ += "(Clone)";
    names_.add(root.name_, root.id());

    CopyRemapper remap(*this, objectMap, componentMap);
    for (const auto& [from, to] : objectMap) {
        (void)from;
        for (const auto& c : resolve(to)->components_) c->visitRefs(remap);
    }

    // Leave template mode, then place and wake the tree in one pass.
    root.templateRoot_ = false;
    if (parent) {
        rootsRemove(root.id());
        SceneObject* p = parent.get();
        root.parent_ = p->ref();
        root.markTransformDirty();
        p->children_.push_back(rootRef);
        root.refreshActive(p->activeInHierarchy_, p->inTemplate_);
    } else {
        root.refreshActive(true, false);
    }
    return rootRef;
}

ObjectRef Engine::spawn(ObjectRef source, const glm::vec3& position, const glm::quat& rotation, ObjectRef parent) {
    ObjectRef copy = spawn(source, parent);
    if (SceneObject* o = copy.get()) {
        o->setPosition(position);
        o->setRotation(rotation);
    }
    return copy;
}

}  // namespace eng
