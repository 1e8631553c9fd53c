#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/component.h"

namespace eng {

// Plays an AnimatorController on its object: keeps the parameter values and the
// current state, and each frame (through AnimationSystem) takes the first
// matching transition, advances the clip, fires its keyframe events and poses
// the child objects its tracks name. Switching it off freezes it.
class Animator : public Cloneable<Animator> {
public:
    // Looked up in engine().animation().library() when first needed, and again
    // whenever it changes.
    std::string controllerName;

    Animator() = default;
    explicit Animator(std::string controller) : controllerName(std::move(controller)) {}

    // Uses this controller directly (controllerName follows its name) and enters
    // its default state.
    void setController(std::shared_ptr<const AnimatorController> controller);
    // The controller in use, resolving the name if needed; null when unknown.
    const AnimatorController* controller();

    // Unknown names, or a bool call on a trigger and back, log one error line.
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool isTriggerSet(std::string_view name) const;

    // Enters the state now, restarting its clip at time 0; false (and one error
    // line) for an unknown state or controller.
    bool play(std::string_view stateName);
    // The current state's name; before the first step, the default state's.
    // Empty while the controller is unknown.
    const std::string& currentState() const;
    // Completed passes plus the fraction of the current one; a non-looping clip
    // stops at 1.
    double normalizedTime() const;
    // Seconds into the current pass.
    double clipTime() const { return passTime_; }

    // One frame: transitions, time, events, tracks. Called by AnimationSystem.
    void step(double dt);

protected:
    void onAttach() override;
    void onDetach() override;

private:
    bool resolved() const { return controller_ != nullptr && sameName(resolvedName_, controllerName); }
    // Short names compared in place, eight and four bytes at a time: this runs
    // several times per animator per frame.
    static bool sameName(std::string_view a, std::string_view b) {
        const size_t n = a.size();
        if (n != b.size()) return false;
        size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            if (!sameBytes<uint64_t>(a.data() + i, b.data() + i)) return false;
        }
        if (i + 4 <= n) {
            if (!sameBytes<uint32_t>(a.data() + i, b.data() + i)) return false;
            i += 4;
        }
        for (; i < n; ++i) {
            if (a[i] != b[i]) return false;
        }
        return true;
    }
    template <typename Word>
    static bool sameBytes(const char* a, const char* b) {
        Word x;
        Word y;
        std::memcpy(&x, a, sizeof(Word));
        std::memcpy(&y, b, sizeof(Word));
        return x == y;
    }
    bool resolve() { return resolved() || resolveByName(); }
    bool resolveByName();
    // The controller a resolve would pick, without changing anything.
    const AnimatorController* peek() const;
    int parameter(std::string_view name, AnimatorParameterType type);
    void reportBadParameter(std::string_view name, AnimatorParameterType type);
    // The index of a parameter name: remembered per hashed name address, and used
    // again while the name at that index matches.
    static size_t hintSlot(std::string_view name);
    // The controller's parameterIndex, remembered when found.
    int findParameter(std::string_view name);
    void setValue(int parameter, bool value);
    void enterState(int state);
    // The first transition that holds, given whether the pass has finished.
    void takeTransition(bool finished);
    bool passFinished() const;
    // Each returns false once the animator must not go on this frame (removed,
    // switched off, or moved to another state by an event handler).
    bool advance(double dt, uint64_t entry);
    bool fireEvents(double from, double to, bool includeFrom, uint64_t entry);
    void reportUnhandled(ObjectRef target, const AnimatorController& controller, const AnimationClip& clip,
                         const std::string& function);
    bool stillRunning(const ComponentRef<Animator>& self, uint64_t entry) const;
    void applyTracks();
    // The object a track of the current clip poses: found by path once, and again
    // after the state, the controller or the tree (parents, names) changed.
    void checkTrackTargets();
    SceneObject* trackTarget(SceneObject& self, const std::string& path, bool activeTrack, size_t index);

    std::shared_ptr<const AnimatorController> controller_;
    std::string resolvedName_;
    std::vector<uint8_t> values_;  // one per parameter: bool value or trigger set
    uint64_t valuesVersion_ = 0;   // bumped whenever a value in values_ changes
    int state_ = -1;
    uint64_t passIndex_ = 0;
    double passTime_ = 0.0;
    bool passStarted_ = false;  // events at time 0 of this pass have had their chance
    uint64_t entries_ = 0;      // bumped on every state entry

    // Parameter indices found by name, one slot per hashed name address (-1: none).
    // Cleared with the controller.
    std::array<int, 8> nameHints_ = {-1, -1, -1, -1, -1, -1, -1, -1};

    // What the last transition check that took nothing looked at: the same state
    // entry, parameter values and pass-finished answer take nothing again.
    struct QuietCheck {
        bool valid = false;
        uint64_t entry = 0;
        uint64_t values = 0;
        bool finished = false;
    };
    QuietCheck quiet_;

    struct TrackTargets {
        const AnimatorController* controller = nullptr;
        int state = -1;
        uint64_t tree = 0;
        std::vector<ObjectRef> position;
        std::vector<ObjectRef> active;

        TrackTargets() = default;
        // A copy points into another tree: it starts empty.
        TrackTargets(const TrackTargets&) {}
        TrackTargets& operator=(const TrackTargets&) = delete;
    };
    TrackTargets targets_;
};

}  // namespace eng
