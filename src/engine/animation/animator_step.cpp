// The per-frame work of an Animator: transitions, time, keyframe events, tracks.
#include <algorithm>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"

namespace eng {

namespace {

// A frame longer than this many passes of a looping clip skips the rest, so a
// long stall cannot turn into a flood of events.
constexpr double kMaxPassesPerStep = 1000.0;

bool runningFor(const Animator* a) {
    return a != nullptr && !a->removalPending() && a->isActiveAndEnabled() && !a->object().removalPending();
}

// Offers the event to each component of the object until one takes it. Works on
// ids since handlers may add or remove components. True when handled, or when
// the object is gone and nobody is left to ask.
bool dispatchEvent(ObjectRef target, const std::string& name) {
    SceneObject* object = target.get();
    if (object == nullptr) return true;
    for (uint64_t id : object->componentIds()) {
        object = target.get();
        if (object == nullptr) return true;
        Component* c = object->componentById(id);
        if (c == nullptr || c->removalPending()) continue;
        if (c->onAnimationEvent(name)) return true;
    }
    return false;
}

}  // namespace

bool Animator::passFinished() const {
    const AnimationClip& clip = controller_->clipOf(state_);
    return clip.loop ? passIndex_ >= 1 : passTime_ >= clip.length;
}

void Animator::step(double dt) {
    if (!resolve()) return;
    // A check that took no transition holds while nothing it looks at has changed.
    const bool finished = passFinished();
    if (!quiet_.valid || quiet_.entry != entries_ || quiet_.values != valuesVersion_ || quiet_.finished != finished) {
        takeTransition(finished);
    }
    switch (advance(std::max(dt, 0.0), entries_)) {
        case Progress::Quiet:
            pose();  // nothing ran since the resolve above
            return;
        case Progress::Called:
            applyTracks();
            return;
        case Progress::Stopped:
            return;
    }
}

void Animator::takeTransition(bool finished) {
    for (const AnimatorTransition& t : controller_->transitions) {
        if (t.from != AnimatorTransition::kAnyState && t.from != state_) continue;
        if (t.from == AnimatorTransition::kAnyState && t.to == state_ && !t.canTransitionToSelf) continue;
        if (t.exitTime && !finished) continue;
        const bool holds = std::all_of(t.conditions.begin(), t.conditions.end(), [&](const TransitionCondition& c) {
            return (values_[static_cast<size_t>(c.parameter)] != 0) == c.value;
        });
        if (!holds) continue;
        for (const TransitionCondition& c : t.conditions) {
            if (controller_->parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger) {
                setValue(c.parameter, false);
            }
        }
        enterState(t.to);
        return;
    }
    quiet_ = QuietCheck{true, entries_, valuesVersion_, finished};
}

Animator::Progress Animator::advance(double dt, uint64_t entry) {
    // Whatever replaces or drops controller_ also bumps entries_, which ends this
    // loop before the clip is read again; callEvents keeps it alive until then.
    const AnimationClip& clip = controller_->clipOf(state_);
    double remaining = std::min(dt, clip.length * kMaxPassesPerStep);
    Progress progress = Progress::Quiet;
    for (;;) {
        const bool includeFrom = !passStarted_;
        passStarted_ = true;
        const double from = passTime_;
        const double end = from + remaining;
        if (!clip.loop || end < clip.length) {
            passTime_ = std::min(end, clip.length);
            const Progress last = fireEvents(clip, from, passTime_, includeFrom, entry);
            return last == Progress::Quiet ? progress : last;
        }
        // The pass ends inside this frame: finish it, then start the next one.
        passTime_ = clip.length;
        const Progress last = fireEvents(clip, from, clip.length, includeFrom, entry);
        if (last == Progress::Stopped) return last;
        if (last == Progress::Called) progress = last;
        remaining = end - clip.length;
        ++passIndex_;
        passTime_ = 0.0;
        passStarted_ = false;
    }
}

Animator::Progress Animator::fireEvents(const AnimationClip& clip, double from, double to, bool includeFrom,
                                        uint64_t entry) {
    // Events are sorted: past the first one in range, every later one is past `from` too.
    for (const AnimationEventKey& e : clip.events) {
        if (e.time < from || (e.time == from && !includeFrom)) continue;
        return e.time > to ? Progress::Quiet : callEvents(clip, &e, to, entry);
    }
    return Progress::Quiet;
}

Animator::Progress Animator::callEvents(const AnimationClip& clip, const AnimationEventKey* first, double to,
                                        uint64_t entry) {
    // Event handlers may swap the controller or remove this animator: keep the
    // data alive and look this animator up again after each call.
    const std::shared_ptr<const AnimatorController> keep = controller_;
    const ObjectRef target = objectRef();
    const ComponentRef<Animator> self = refAs<Animator>();
    for (const AnimationEventKey* e = first; e != clip.events.data() + clip.events.size() && e->time <= to; ++e) {
        if (!dispatchEvent(target, e->function)) reportUnhandled(target, *keep, clip, e->function);
        Animator* me = self.get();
        if (!runningFor(me)) return Progress::Stopped;
        if (me->entries_ != entry) {
            me->applyTracks();  // an event moved it to another state
            return Progress::Stopped;
        }
    }
    return Progress::Called;
}

void Animator::reportUnhandled(ObjectRef target, const AnimatorController& controller, const AnimationClip& clip,
                               const std::string& function) {
    const SceneObject* o = target.get();
    engine().animation().errorOnce("event:" + controller.name + "/" + function,
                                   "animation: no component on '" + (o != nullptr ? o->name() : "?") +
                                       "' handles event '" + function + "' of clip '" + clip.name +
                                       "' (controller '" + controller.name + "')");
}

void Animator::checkTrackTargets() {
    const uint64_t tree = engine().hierarchyVersion();
    if (targets_.controller != controller_.get() || targets_.state != state_ || targets_.tree != tree) {
        resetTrackTargets(tree);
    }
}

void Animator::resetTrackTargets(uint64_t tree) {
    const AnimationClip& clip = controller_->clipOf(state_);
    targets_.controller = controller_.get();
    targets_.state = state_;
    targets_.tree = tree;
    targets_.position.assign(clip.positionTracks.size(), ObjectRef());
    targets_.active.assign(clip.activeTracks.size(), ObjectRef());
}

SceneObject* Animator::trackTarget(SceneObject& self, const std::string& path, bool activeTrack, size_t index) {
    if (path.empty()) return &self;
    checkTrackTargets();
    std::vector<ObjectRef>& slots = activeTrack ? targets_.active : targets_.position;
    if (index >= slots.size()) return self.findChild(path).get();
    if (SceneObject* found = slots[index].get()) return found;
    slots[index] = self.findChild(path);  // a miss is looked up again next time
    return slots[index].get();
}

void Animator::reportMissing(const AnimatorController& controller, const AnimationClip& clip,
                              const SceneObject& owner, const std::string& path) {
    engine().animation().errorOnce("path:" + controller.name + "/" + clip.name + "/" + path,
                                   "animation: clip '" + clip.name + "' of controller '" + controller.name + "' names '" +
                                       path + "', which '" + owner.name() + "' does not have");
}

void Animator::applyTracks() {
    if (resolved() && state_ >= 0) pose();
}

void Animator::pose() {
    const AnimationClip& clip = controller_->clipOf(state_);
    const double t = passTime_;
    if (!clip.positionTracks.empty()) {
        // Moving objects runs no callbacks, so the tree stays as it is through this loop.
        checkTrackTargets();
        SceneObject& self = object();
        for (size_t i = 0; i < clip.positionTracks.size(); ++i) {
            const PositionTrack& track = clip.positionTracks[i];
            SceneObject* target = track.path.empty() ? &self : targets_.position[i].get();
            if (target == nullptr) {
                targets_.position[i] = self.findChild(track.path);  // a miss is looked up again next time
                target = targets_.position[i].get();
            }
            if (target != nullptr) {
                target->setLocalPosition(track.sample(t));
            } else {
                reportMissing(*controller_, clip, self, track.path);
            }
        }
    }
    if (!clip.activeTracks.empty()) poseActive(clip, t);
}

void Animator::poseActive(const AnimationClip& clip, double t) {
    // Showing or hiding objects runs their callbacks, which may swap the controller
    // or remove this animator: keep the data alive and look this one up again.
    const std::shared_ptr<const AnimatorController> keep = controller_;
    const ComponentRef<Animator> me = refAs<Animator>();
    const ObjectRef selfRef = objectRef();
    for (size_t i = 0; i < clip.activeTracks.size(); ++i) {
        const ActiveTrack& track = clip.activeTracks[i];
        SceneObject* owner = selfRef.get();
        Animator* animator = me.get();
        if (owner == nullptr || !runningFor(animator)) return;
        SceneObject* target = animator->trackTarget(*owner, track.path, true, i);
        if (target == nullptr) {
            animator->reportMissing(*keep, clip, *owner, track.path);
            continue;
        }
        const bool show = track.sample(t);
        if (target->activeSelf() != show) target->setActive(show);
    }
}

}  // namespace eng
