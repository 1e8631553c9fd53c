#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace eng {

// A named operation called on the animator's object when the clip reaches `time`.
struct AnimationEventKey {
    double time = 0.0;
    std::string function;
};

struct ActiveKey {
    double time = 0.0;
    bool value = true;
};

struct PositionKey {
    double time = 0.0;
    glm::vec3 value{0.0f};
};

// Shows or hides the object at `path` (relative to the animator's object; "" is
// the object itself). Each key holds until the next one.
struct ActiveTrack {
    std::string path;
    std::vector<ActiveKey> keys;  // sorted by time, never empty once loaded

    bool sample(double time) const;
};

// Moves the object at `path` in its parent's space, interpolating linearly
// between keys and holding the first / last key outside them.
struct PositionTrack {
    std::string path;
    std::vector<PositionKey> keys;  // sorted by time, never empty once loaded

    glm::vec3 sample(double time) const;
};

struct AnimationClip {
    std::string name;
    double length = 1.0;                    // seconds, > 0
    bool loop = false;                      // a non-looping clip holds its last frame
    std::vector<AnimationEventKey> events;  // sorted by time, all within [0, length]
    std::vector<ActiveTrack> activeTracks;
    std::vector<PositionTrack> positionTracks;
};

}  // namespace eng
