#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace eng {

enum class AnimatorParameterType { Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool defaultValue = false;  // bools only; triggers start unset
};

struct AnimatorState {
    std::string name;
    int clip = -1;  // index into AnimatorController::clips
};

// Holds when the parameter is a set trigger, or a bool equal to `value`.
struct TransitionCondition {
    int parameter = -1;  // index into AnimatorController::parameters
    bool value = true;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;

    int from = kAnyState;  // state index, or kAnyState
    int to = -1;
    std::vector<TransitionCondition> conditions;  // all must hold
    bool exitTime = false;                        // the current clip must have finished a pass
    bool canTransitionToSelf = false;             // any-state transitions only
};

// Shared, immutable description of an animator: parameters, states (one clip
// each) and the transitions between them. Built by the loader, which checks that
// every index is valid.
struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;  // checked in this order
    int defaultState = 0;

    int parameterIndex(std::string_view name) const;
    int stateIndex(std::string_view name) const;
    int clipIndex(std::string_view name) const;
    const AnimationClip& clipOf(int state) const { return clips[static_cast<size_t>(states[state].clip)]; }
};

}  // namespace eng
