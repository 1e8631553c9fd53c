#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/same_text.h"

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
    // Inline: units set their flags every frame.
    void setBool(std::string_view name, bool value) { setByName(name, AnimatorParameterType::Bool, value); }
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
    void onEnable() override;

private:
    bool resolved() const { return controller_ != nullptr && sameText(resolvedName_, controllerName); }
    bool resolve() { return resolved() || resolveByName(); }
    bool resolveByName();
    // The controller a resolve would pick, without changing anything.
    const AnimatorController* peek() const;
    int parameter(std::string_view name, AnimatorParameterType type);
    void reportBadParameter(std::string_view name, AnimatorParameterType type);
    // The index of a parameter name: remembered per hashed name address, and used
    // again while the name at that index matches.
    static size_t hintSlot(std::string_view name) {
        // Game code names its parameters with literals, so the address tells call sites apart.
        const auto address = reinterpret_cast<uintptr_t>(name.data());
        return static_cast<size_t>((address * 0x9E3779B97F4A7C15ull) >> 61);
    }
    // The controller's parameterIndex, remembered when found.
    int findParameter(std::string_view name);
    // A remembered index whose parameter still has this name and type is taken
    // at once; anything else goes the long way through parameter().
    void setByName(std::string_view name, AnimatorParameterType type, bool value) {
        const int hint = nameHints_[hintSlot(name)];
        if (hint >= 0 && resolved()) {
            const std::vector<AnimatorParameter>& params = controller_->parameters;
            const auto i = static_cast<size_t>(hint);
            if (i < params.size() && params[i].type == type && sameText(params[i].name, name)) {
                setValue(hint, value);
                return;
            }
        }
        const int i = parameter(name, type);
        if (i >= 0) setValue(i, value);
    }
    void setValue(int parameter, bool value) {
        uint8_t& slot = values_[static_cast<size_t>(parameter)];
        const uint8_t v = value ? 1 : 0;
        if (slot == v) return;
        slot = v;
        ++valuesVersion_;
    }
    void enterState(int state);
    // The first transition that holds, given whether the pass has finished.
    void takeTransition(bool finished);
    bool passFinished() const;
    // How a stretch of clip time went: no event handler ran, some ran and the
    // animator goes on, or it must not go on this frame (removed, switched off, or
    // moved to another state by a handler, in which case it has posed already).
    enum class Progress { Quiet, Called, Stopped };
    Progress advance(double dt, uint64_t entry);
    Progress fireEvents(const AnimationClip& clip, double from, double to, bool includeFrom, uint64_t entry);
    // Calls the events from `first` up to time `to`; kept apart from the scan above,
    // which usually finds nothing due.
    [[gnu::noinline]] Progress callEvents(const AnimationClip& clip, const AnimationEventKey* first, double to,
                                          uint64_t entry);
    void reportUnhandled(ObjectRef target, const AnimatorController& controller, const AnimationClip& clip,
                         const std::string& function);
    // Poses the current state's tracks, checking first that the controller in use
    // is still the one named (event handlers may have changed that).
    void applyTracks();
    // The same once that is known.
    void pose();
    void poseActive(const AnimationClip& clip, double t);
    void reportMissing(const AnimatorController& controller, const AnimationClip& clip, const SceneObject& owner,
                       const std::string& path);
    // The object a track of the current clip poses: found by path once, and again
    // after the state, the controller or the tree (parents, names) changed.
    void checkTrackTargets();
    void resetTrackTargets(uint64_t tree);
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
