/*
 * Holds the scene tree together and works out world transforms on demand. A changed local value or
 * parent marks a node and its recomputed descendants dirty; the next read goes up through
 * refreshWorld, parent before child, and caches matrix, rotation and scale under a new stamp.
 * World setters convert their input into the parent's space and store local values. Name, parent
 * and activity changes also update the engine's name index, root list and hierarchy version, so
 * those fields must be changed through the methods here.
 */
#include "engine/core/scene_object.h"

#include <cmath>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.h"

namespace eng {

namespace {
constexpr float kDegrees = 57.29577951308232f;

// Compares bytes, not numbers: 0.0 and -0.0 count as different, and a NaN matches the same NaN, so
// a memo hit means exactly the inputs it was made from.
template <typename T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Brings an angle into [0, 360). fmod keeps the sign, so -90 stays -90 and then becomes 270. A
// tiny negative such as -0.00001 rounds to 360 once 360 is added, which the last test turns into
// 0.
float wrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d >= 360.0f - 1e-4f) d = 0.0f;
    return d;
}
}  // namespace

// The rightmost factor acts first. quatToEuler takes apart this same product, so the order must
// change in both or in neither.
glm::quat eulerToQuat(const glm::vec3& degrees) {
    const glm::vec3 r = degrees / kDegrees;
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

glm::vec3 quatToEuler(const glm::quat& q) {
    // Decomposes R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // This element equals -sin(x), which is why x comes from asin and lies within 90 degrees
    // either way before wrapping: a pitch of -30 is returned as 330.
    const float m12 = m[2][1];
    float x, y, z;
    // Near 90 degrees of pitch, cos(x) goes to zero and both atan2 calls below would work on
    // noise. The limit is reached about a quarter of a degree from vertical.
    if (std::abs(m12) < 0.99999f) {
        x = std::asin(-m12);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: fold the roll into the yaw.
        x = m12 < 0.0f ? glm::half_pi<float>() : -glm::half_pi<float>();
        // With z taken as 0, the first column is (cos y, 0, -sin y), so yaw can still be read from
        // it.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {wrapDegrees(x * kDegrees), wrapDegrees(y * kDegrees), wrapDegrees(z * kDegrees)};
}

SceneObject::SceneObject(Engine& engine, ObjectId id, std::string name)
    : engine_(&engine), registry_(&engine.registry()), id_(id), name_(std::move(name)) {
    engine_->names_.add(name_, id_);
}

SceneObject::~SceneObject() {
    // During a bulk removal the name entry is left alone here; otherwise it must go, or a lookup
    // would still find this id.
    if (!engine_->bulkRemoval_) engine_->names_.remove(name_, id_);
}

void SceneObject::setName(std::string name) {
    if (name == name_) return;
    // The index entry is filed under the old name, so it is removed before name_ is overwritten.
    engine_->names_.remove(name_, id_);
    name_ = std::move(name);
    engine_->names_.add(name_, id_);
    ++engine_->hierarchyVersion_;  // lookups by path may now find something else
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    const SceneObject* p = parent_.get();
    // A root has no parent to hold it back, so it counts as having an active one.
    refreshActive(p == nullptr || p->activeInHierarchy_, p != nullptr ? p->inTemplate_ : templateRoot_);
}

// Works out the effective state for this object, then for everything below it. An object inside a
// template is inactive whatever its own flag says. The new state is stored before the callbacks
// run, so they already read it, and the children are visited even when it did not change, since
// the template flag may have.
void SceneObject::refreshActive(bool parentActive, bool inTemplate) {
    inTemplate_ = inTemplate || templateRoot_;
    const bool now = activeSelf_ && parentActive && !inTemplate_;
    const bool changed = now != activeInHierarchy_;
    activeInHierarchy_ = now;
    if (changed) {
        for (const auto& c : components_) c->onLiveChanged();
        engine_->activationChanged(*this, now);
    }
    // Callbacks may have changed this object; read its state again for the children.
    ShortList<ObjectRef, 8> kids;
    // Walks a copy because callbacks further down may add or remove children; a ref that no longer
    // resolves is passed over.
    for (const ObjectRef& kid : children_) kids.push_back(kid);
    for (const ObjectRef& kid : kids) {
        if (SceneObject* c = kid.get()) c->refreshActive(activeInHierarchy_, inTemplate_);
    }
}

ObjectRef SceneObject::child(size_t index) const {
    return index < children_.size() ? children_[index] : ObjectRef();
}

// Goes down one level per path part and takes the first child with that name, without coming back
// to try a second one: for "a/b", a later sibling also named "a" is not searched. An empty path
// gives an empty ref.
ObjectRef SceneObject::findChild(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const ObjectRef& kid : current->children_) {
            const SceneObject* c = kid.get();
            if (c != nullptr && c->name_ == part) {
                next = c;
                break;
            }
        }
        if (next == nullptr) return {};
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return current == this ? ObjectRef() : current->ref();
}

bool SceneObject::isDescendantOf(const SceneObject& ancestor) const {
    for (const SceneObject* p = parent_.get(); p != nullptr; p = p->parent_.get()) {
        if (p == &ancestor) return true;
    }
    return false;
}

// Moves this object under another, or makes it a root when the ref resolves to nothing. Giving the
// current parent again moves it to the end of the child list.
void SceneObject::setParent(ObjectRef newParent, bool keepWorldPosition) {
    SceneObject* target = newParent.get();
    if (target == this || (target != nullptr && target->isDescendantOf(*this))) return;  // no cycles
    // Read before any link changes; afterwards the same calls would answer for the new parent.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();

    if (SceneObject* old = parent_.get()) {
        std::erase(old->children_, ref());
    } else {
        engine_->rootsRemove(id_);
    }
    parent_ = target != nullptr ? target->ref() : ObjectRef();
    ++engine_->hierarchyVersion_;
    // The local matrix stays valid, as no local value changed; just the world values depend on the
    // new parent.
    markTransformDirty();
    if (target != nullptr) {
        // Room for a few at the first: most parents get several, one at a time.
        if (target->children_.capacity() == 0) target->children_.reserve(4);
        target->children_.push_back(ref());
        persistent_ = false;  // persistence belongs to roots
    } else {
        engine_->rootsAdd(ref());
    }

    if (keepWorldPosition) {
        setPosition(worldPos);
        setRotation(worldRot);
        const glm::vec3 ps = target != nullptr ? target->lossyScale() : glm::vec3(1.0f);
        auto safeDiv = [](float a, float b) { return std::abs(b) < 1e-12f ? a : a / b; };
        // World scale is a per-axis product, so it is undone per axis: 6 under a parent of 2 gives
        // 3. Where the parent's scale is about zero the world value is stored undivided.
        setLocalScale({safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)});
    }
    // Comes last because it runs callbacks, which then see the finished links and transform.
    refreshActive(target == nullptr || target->activeInHierarchy_, target != nullptr && target->inTemplate_);
}

glm::vec3 SceneObject::localEulerAngles() const { return quatToEuler(localRotation_); }
void SceneObject::setLocalEulerAngles(const glm::vec3& degrees) { setLocalRotation(eulerToQuat(degrees)); }

void SceneObject::markTransformDirty() {
    if (worldDirty_) return;  // its descendants are dirty already
    worldDirty_ = true;
    // Only the children listed as recomputed since the last mark can be valid.
    for (const ObjectRef& kid : freshChildren_) {
        if (SceneObject* c = kid.get()) {
            // A child that has since been listed under another parent keeps that entry; clearing
            // it would let it be listed there twice.
            if (c->listedUnder_ == id_) c->listedUnder_ = ObjectId();
            c->markTransformDirty();
        }
    }
    freshChildren_.clear();
}

void SceneObject::refreshWorld() const {
    if (!worldDirty_) return;
    if (localDirty_) {
        // Translation * rotation * scale, composed directly.
        local_ = glm::mat4_cast(localRotation_);
        // Scaling the three columns equals multiplying by a scale matrix on the right, so scale
        // acts before rotation.
        local_[0] *= localScale_.x;
        local_[1] *= localScale_.y;
        local_[2] *= localScale_.z;
        local_[3] = glm::vec4(localPosition_, 1.0f);
        localDirty_ = false;
    }
    const glm::mat4& local = local_;
    if (const SceneObject* p = parent_.get()) {
        p->refreshWorld();
        // Must happen before this object turns valid: a later mark on the parent reaches just the
        // listed children, and an unlisted one would keep stale values.
        if (listedUnder_ != p->id_) {
            p->freshChildren_.push_back(ref());
            listedUnder_ = p->id_;
        }
        world_ = p->world_ * local;
        // Normalized again so that rounding does not build up down a deep chain.
        worldRotation_ = glm::normalize(p->worldRotation_ * localRotation_);
        worldScale_ = p->worldScale_ * localScale_;
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    // The new stamp also outdates the cached inverse, which worldToLocal compares against it.
    worldStamp_ = engine_->nextWorldStamp();
    worldDirty_ = false;
}

glm::mat4 SceneObject::localToWorld() const {
    refreshWorld();
    return world_;
}

glm::mat4 SceneObject::worldToLocal() const {
    refreshWorld();
    if (inverseStamp_ != worldStamp_) {
        inverseWorld_ = glm::inverse(world_);
        inverseStamp_ = worldStamp_;
    }
    return inverseWorld_;
}

// The two early returns leave worldDirty_ set, so a later read of the matrix or rotation still
// does the full refresh.
glm::vec3 SceneObject::dirtyPosition() const {
    const SceneObject* p = parent_.get();
    if (p == nullptr) return localPosition_;
    if (!p->worldDirty_) {
        // Under a valid parent the position is column 3 of parent * local, the very sums
        // the full product makes; the rest of the world values can wait (a unit turns,
        // then steps, then is read again).
        const glm::mat4& m = p->world_;
        const glm::vec3& l = localPosition_;
        return glm::vec3(m[0] * l.x + m[1] * l.y + m[2] * l.z + m[3] * 1.0f);
    }
    refreshWorld();
    return glm::vec3(world_[3]);
}

void SceneObject::setPosition(const glm::vec3& world) {
    const SceneObject* p = parent_.get();
    // Under an unrotated, unscaled parent at x = 10, a world x of 12 is stored as 2.
    setLocalPosition(p != nullptr ? glm::vec3(p->worldToLocal() * glm::vec4(world, 1.0f)) : world);
}

glm::quat SceneObject::dirtyRotation() const {
    if (!parent_) return localRotation_;
    refreshWorld();
    return worldRotation_;
}

void SceneObject::setRotation(const glm::quat& world) {
    const SceneObject* p = parent_.get();
    if (p == nullptr) {
        setLocalRotation(world);
        return;
    }
    // What setLocalRotation(inverse(parent) * world) would store, from the memo when
    // both inputs are the last ones.
    const glm::quat parentRotation = p->rotation();
    RotationMemo& m = rotationMemo_;
    if (!m.valid || !sameBits(m.parentRotation, parentRotation) || !sameBits(m.world, world)) {
        // Takes the parent's turn off the front: with the parent at yaw 90, a world yaw of 120
        // gives a local yaw of 30.
        m.local = glm::normalize(glm::inverse(parentRotation) * world);
        m.parentRotation = parentRotation;
        m.world = world;
        m.valid = true;
    }
    // An unchanged result keeps this object's cached world values and those of its descendants
    // valid.
    if (m.local == localRotation_) return;
    localRotation_ = m.local;
    localChanged();
}

glm::vec3 SceneObject::eulerAngles() const { return quatToEuler(rotation()); }
void SceneObject::setEulerAngles(const glm::vec3& degrees) { setRotation(eulerToQuat(degrees)); }

glm::vec3 SceneObject::dirtyLossyScale() const {
    if (!parent_) return localScale_;
    refreshWorld();
    return worldScale_;
}

glm::vec3 SceneObject::transformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 SceneObject::inverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocal() * glm::vec4(world, 1.0f));
}

void SceneObject::lookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 delta = target - position();
    // A target at this object's own position gives no direction, so the rotation is kept.
    if (glm::dot(delta, delta) < 1e-12f) return;
    LookMemo& m = lookMemo_;
    if (m.valid && sameBits(m.delta, delta) && sameBits(m.worldUp, worldUp)) {
        setRotation(m.world);
        return;
    }
    const glm::vec3 forward = glm::normalize(delta);
    glm::vec3 right = glm::cross(worldUp, forward);
    // Looking along up: the result depends on the current rotation too, so it is not kept.
    const bool alongUp = glm::dot(right, right) < 1e-12f;
    // The cross product vanishes here, so the current right axis stands in; the next line removes
    // its part along forward to keep the axes perpendicular.
    if (alongUp) right = rotation() * glm::vec3(1, 0, 0);
    right = glm::normalize(right - forward * glm::dot(right, forward));
    const glm::vec3 up = glm::cross(forward, right);
    const glm::quat world = glm::quat_cast(glm::mat3(right, up, forward));
    m.valid = !alongUp;
    m.delta = delta;
    m.worldUp = worldUp;
    m.world = world;
    setRotation(world);
}

void SceneObject::rotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    if (glm::dot(axis, axis) < 1e-12f) return;
    const glm::quat q = glm::angleAxis(degrees / kDegrees, glm::normalize(axis));
    // Position and rotation take the same turn: 90 degrees about +y around the origin carries x =
    // 1 to z = -1.
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

Component* ComponentRefBase::getBase() const { return getBaseInline(); }

// addComponent casts the returned reference to the type it just made, so this has to hand back
// that very component.
Component& SceneObject::attach(std::unique_ptr<Component> component) {
    return engine_->attachComponent(*this, std::move(component));
}


}  // namespace eng
