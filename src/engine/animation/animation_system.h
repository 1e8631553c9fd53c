#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_library.h"

namespace eng {

class Engine;
class Animator;

// Steps every live, active and enabled animator once a frame, in the order they
// were attached, and owns the library of controllers they play. Only animators
// that have been enabled at least once are visited: one never enabled (a
// template's, say) cannot be running, and its first onEnable lists it.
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
    // An animator's onEnable: lists it if it is not listed yet.
    void enabled(Animator& animator);

    struct Entry {
        uint64_t id;  // the animator's component id, so attach order
        Animator* animator;  // null once removed while a step runs
    };
    std::vector<Entry>::iterator find(uint64_t id);

    Engine& engine_;
    AnimationLibrary library_;
    std::vector<Entry> listed_;  // enabled at least once, by id
    size_t attached_ = 0;
    uint64_t newest_ = 0;  // id of the animator attached last
    size_t cursor_ = 0;    // the entry being stepped
    bool holes_ = false;   // some entry reads null
    bool updating_ = false;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace eng
