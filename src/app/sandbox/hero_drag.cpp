/*
 * Drags a hero across the ground plane under the pointer, then snaps it to the nearest overlapped
 * cell or glides it back. update moves it through Idle, Dragging and Returning, while the trigger
 * callbacks keep the list of overlapped cells. dropTarget chooses from that list for both the
 * highlight and the landing, so the lit cell and the landing cell follow one rule. home_ is where
 * a failed drop or a disable puts the hero.
 */
#include "app/sandbox/hero_drag.h"

#include <algorithm>
#include <cmath>

#include "app/sandbox/sandbox_cell.h"
#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"

namespace app {

namespace {

float groundDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

void HeroDrag::start() { home_ = object().position(); }

void HeroDrag::update() {
    const eng::Pointer& pointer = engine().pointer();
    // A press counts only in Idle: grabbing a hero in mid-glide would make beginDrag store that
    // passing position as home_.
    if (state_ == State::Idle && pointer.pressed() && engine().pickWorld(pointer.position()) == objectRef()) {
        beginDrag(pointer.position());
    }
    // Separate ifs, not a chain: a drag begun above follows the pointer in the same frame, and a
    // failed drop enters glideBack at once.
    if (state_ == State::Dragging) {
        follow(pointer.position());
        // The held test ends the drag even if no release is reported this frame.
        if (pointer.released() || !pointer.held()) {
            drop();
        } else {
            setHighlight(dropTarget());
        }
    }
    if (state_ == State::Returning) glideBack();
}

void HeroDrag::onDisable() {
    // Put down whatever was in hand: a hidden hero is not being dragged.
    if (state_ != State::Idle) object().setPosition(home_);
    state_ = State::Idle;
    setHighlight({});
}

void HeroDrag::onTriggerEnter(eng::Collider& other) {
    const eng::ObjectRef cell = other.objectRef();
    // A cell is listed once however often it enters.
    if (other.object().compareTag("Grid") &&
        std::find(overlapped_.begin(), overlapped_.end(), cell) == overlapped_.end()) {
        overlapped_.push_back(cell);
    }
}

void HeroDrag::onTriggerExit(eng::Collider& other) { std::erase(overlapped_, other.objectRef()); }

void HeroDrag::visitRefs(eng::RefVisitor& visitor) {
    for (eng::ObjectRef& cell : overlapped_) visitor.visit(cell);
    visitor.visit(highlighted_);
}

void HeroDrag::beginDrag(glm::vec2 screen) {
    home_ = object().position();
    // A pointer that misses the plane starts no drag, and the state stays Idle.
    if (!pointOnPlane(screen)) return;
    state_ = State::Dragging;
}

void HeroDrag::follow(glm::vec2 screen) {
    // Height stays at home_.y; while the pointer misses the plane, the hero waits at its last
    // spot.
    if (const auto p = pointOnPlane(screen)) object().setPosition(glm::vec3(p->x, home_.y, p->z));
}

void HeroDrag::drop() {
    setHighlight({});
    const eng::ObjectRef target = dropTarget();
    if (target) {
        const glm::vec3 cell = target->position();
        // The landing cell becomes the new home, with the hero's own height kept.
        home_ = glm::vec3(cell.x, home_.y, cell.z);
        object().setPosition(home_);
        state_ = State::Idle;
        return;
    }
    returnFrom_ = object().position();
    returnStart_ = engine().time().time();
    state_ = State::Returning;
}

void HeroDrag::glideBack() {
    const double elapsed = engine().time().time() - returnStart_;
    // With returnSeconds 0.2 and 0.05 elapsed, t is 0.25, a quarter of the way home. A duration of
    // zero or less gives 1 without dividing, so the hero arrives at once.
    const float t = returnSeconds > 0.0f ? static_cast<float>(std::min(1.0, elapsed / returnSeconds)) : 1.0f;
    object().setPosition(returnFrom_ + (home_ - returnFrom_) * t);
    if (t >= 1.0f) state_ = State::Idle;
}

eng::ObjectRef HeroDrag::dropTarget() const {
    const glm::vec3 here = object().position();
    eng::ObjectRef best;
    float bestDistance = 0.0f;
    for (const eng::ObjectRef& cell : overlapped_) {
        const eng::SceneObject* c = cell.get();
        // Destroyed or inactive cells can still be listed, so they are passed over here.
        if (c == nullptr || !c->activeInHierarchy()) continue;
        const float d = groundDistance(here, c->position());
        // An empty best accepts the first usable cell. Distances 1.5 then 0.8 pick the second; on
        // a tie the cell entered earlier stays.
        if (!best || d < bestDistance) {
            best = cell;
            bestDistance = d;
        }
    }
    return best;
}

void HeroDrag::setHighlight(eng::ObjectRef cell) {
    // Called every frame of a drag, so an unchanged target ends here.
    if (cell == highlighted_) return;
    if (eng::SceneObject* old = highlighted_.get()) {
        if (auto* c = old->getComponent<SandboxCell>()) c->setHighlighted(false);
    }
    highlighted_ = cell;
    if (eng::SceneObject* now = highlighted_.get()) {
        if (auto* c = now->getComponent<SandboxCell>()) c->setHighlighted(true);
    }
}

std::optional<glm::vec3> HeroDrag::pointOnPlane(glm::vec2 screen) const {
    const eng::Camera* camera = engine().mainCamera();
    if (camera == nullptr) return std::nullopt;
    const eng::Ray ray = camera->screenPointToRay(screen);
    // A ray almost level with the ground would divide by nearly zero.
    if (std::abs(ray.direction.y) < 1e-6f) return std::nullopt;
    // From height 10 with direction y -0.5 and groundY 0, t is 20; zero or negative t means the
    // plane is not ahead of the ray.
    const float t = (groundY - ray.origin.y) / ray.direction.y;
    if (t <= 0.0f) return std::nullopt;
    return ray.origin + ray.direction * t;
}

}  // namespace app
