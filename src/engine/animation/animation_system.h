#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_library.h"

namespace eng {

class Engine;
class Animator;

// Steps every live, active and enabled animator once a frame, in the order they
// were attached, and owns the library of controllers they play.
class AnimationSystem {
public:
    explicit AnimationSystem(Engine& engine);
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    void update(double dt);

    AnimationLibrary& library() { return library_; }
    const AnimationLibrary& library() const { return library_; }
    size_t animatorCount() const;

    // Logs `line` as an error the first time `key` is reported, so a problem
    // met every frame shows up once.
    void errorOnce(const std::string& key, std::string_view line);

private:
    friend class Animator;
    void add(Animator& animator);
    void remove(Animator& animator);

    Engine& engine_;
    AnimationLibrary library_;
    std::vector<Animator*> animators_;  // removed ones read null while a step runs
    bool updating_ = false;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace eng
