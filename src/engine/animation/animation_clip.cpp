/*
 * Samples the tracks of a clip at a given time; both searches walk the keys from the front and
 * rely on them being sorted by time.
 */
#include "engine/animation/animation_clip.h"

#include <glm/common.hpp>

namespace eng {

bool ActiveTrack::sample(double time) const {
    if (keys.empty()) return true;
    bool value = keys.front().value;
    for (const ActiveKey& key : keys) {
        // A key exactly at `time` already counts; before the first key, its value holds.
        if (key.time > time) break;
        value = key.value;
    }
    return value;
}

glm::vec3 PositionTrack::sample(double time) const {
    if (keys.empty()) return glm::vec3(0.0f);
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const PositionKey& a = keys[i - 1];
        const PositionKey& b = keys[i];
        if (time > b.time) continue;
        const double span = b.time - a.time;
        if (span <= 0.0) return b.value;
        // Keys at 1 and 3 sampled at 2 give (2 - 1) / (3 - 1) = 0.5, halfway between them.
        return glm::mix(a.value, b.value, static_cast<float>((time - a.time) / span));
    }
    return keys.back().value;
}

}  // namespace eng
