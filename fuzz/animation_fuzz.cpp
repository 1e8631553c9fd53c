// Animator controllers from JSON (animation_loader.h), read as the library reads a
// file: comments allowed, a controller, a list or {"controllers": [...]}. Each one is
// taken whole or rejected with an error line; a taken one has valid indexes, clips
// longer than zero, and keys and events sorted by time within their clip.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/animation/animation_library.h"
#include "engine/log/log.h"
#include "fuzz_check.h"

namespace {

template <typename Keys>
bool sortedWithin(const Keys& keys, double length) {
    for (size_t i = 0; i < keys.size(); ++i) {
        if (!(keys[i].time >= 0.0 && keys[i].time <= length)) return false;
        if (i > 0 && keys[i - 1].time > keys[i].time) return false;
    }
    return true;
}

void checkController(const eng::AnimatorController& c) {
    const auto clips = static_cast<int>(c.clips.size());
    const auto states = static_cast<int>(c.states.size());
    const auto params = static_cast<int>(c.parameters.size());
    FUZZ_CHECK(states > 0);
    FUZZ_CHECK(c.defaultState >= 0 && c.defaultState < states);
    for (const eng::AnimatorState& s : c.states) FUZZ_CHECK(s.clip >= 0 && s.clip < clips);
    for (const eng::AnimationClip& clip : c.clips) {
        FUZZ_CHECK(clip.length > 0.0);
        FUZZ_CHECK(sortedWithin(clip.events, clip.length));
        for (const eng::ActiveTrack& t : clip.activeTracks) FUZZ_CHECK(!t.keys.empty() && sortedWithin(t.keys, clip.length));
        for (const eng::PositionTrack& t : clip.positionTracks) {
            FUZZ_CHECK(!t.keys.empty() && sortedWithin(t.keys, clip.length));
        }
    }
    for (const eng::AnimatorTransition& t : c.transitions) {
        FUZZ_CHECK(t.from == eng::AnimatorTransition::kAnyState || (t.from >= 0 && t.from < states));
        FUZZ_CHECK(t.to >= 0 && t.to < states);
        for (const eng::TransitionCondition& cond : t.conditions) {
            FUZZ_CHECK(cond.parameter >= 0 && cond.parameter < params);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const nlohmann::json json =
        nlohmann::json::parse(data, data + size, /*cb=*/nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    if (json.is_discarded()) return 0;
    eng::Log log;
    log.setEchoToStderr(false);
    log.startCapture();
    eng::AnimationLibrary library(log);
    const bool ok = library.loadJson(json, "fuzz");
    FUZZ_CHECK(ok == (log.errorCount() == 0));
    for (const std::string& name : library.names()) {
        const auto controller = library.get(name);
        FUZZ_CHECK(controller != nullptr && controller->name == name);
        checkController(*controller);
    }
    return 0;
}
