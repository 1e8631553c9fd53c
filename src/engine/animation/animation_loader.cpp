/*
 * Turns one JSON controller object into an AnimatorController, stopping at the first problem. The
 * small helpers read and check single fields and throw DataError with a text saying where the
 * problem sits; parseAnimatorController catches it and returns null plus that text. The work runs
 * in dependency order: parameters, clips, states, default state, transitions. Names in the JSON
 * become indices into the controller's vectors, so whatever a name refers to has to be stored
 * before the name is looked up.
 */
#include "engine/animation/animation_loader.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace eng {

namespace {

using nlohmann::json;

// Thrown with a readable description of the first problem; caught at the top.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Does not return, which lets callers use a pointer or index right after checking it. An empty
// `where` drops the prefix; otherwise the two parts join as in: clip 'Idle': "length" must be
// greater than 0.
[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw DataError(where.empty() ? what : where + ": " + what);
}

// The result points into `object` and is usable as long as that JSON is. A key holding an explicit
// null counts as present, so the callers' type checks reject it instead of taking a default.
const json* field(const json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::string text(const json& object, const char* key, const std::string& where, bool allowEmpty = false) {
    const json* v = field(object, key);
    if (v == nullptr) fail(where, std::string("missing \"") + key + "\"");
    if (!v->is_string()) fail(where, std::string("\"") + key + "\" must be a string");
    std::string s = v->get<std::string>();
    if (s.empty() && !allowEmpty) fail(where, std::string("\"") + key + "\" must not be empty");
    return s;
}

double asNumber(const json& v, const std::string& what, const std::string& where) {
    if (!v.is_number()) fail(where, what + " must be a number");
    const double d = v.get<double>();
    // The range checks in the callers rely on this: NaN compares false with everything, so it
    // would pass both "below 0" and "above length".
    if (!std::isfinite(d)) fail(where, what + " must be finite");
    return d;
}

double number(const json& object, const char* key, const std::string& where) {
    const json* v = field(object, key);
    if (v == nullptr) fail(where, std::string("missing \"") + key + "\"");
    return asNumber(*v, std::string("\"") + key + "\"", where);
}

bool flag(const json& object, const char* key, bool fallback, const std::string& where) {
    const json* v = field(object, key);
    if (v == nullptr) return fallback;
    if (!v->is_boolean()) fail(where, std::string("\"") + key + "\" must be true or false");
    return v->get<bool>();
}

// An optional array field; null when absent.
const json* list(const json& object, const char* key, const std::string& where, bool required = false) {
    const json* v = field(object, key);
    if (v == nullptr) {
        if (required) fail(where, std::string("missing \"") + key + "\"");
        return nullptr;
    }
    if (!v->is_array()) fail(where, std::string("\"") + key + "\" must be an array");
    // An optional list may be empty. A required one that is missing or empty throws, which is why
    // callers dereference a required result without a null check.
    if (required && v->empty()) fail(where, std::string("\"") + key + "\" must not be empty");
    return v;
}

void requireObject(const json& v, const std::string& where) {
    if (!v.is_object()) fail(where, "must be an object");
}

// Both ends count as inside: with length 0.8, the times 0 and 0.8 pass and 0.9 fails. The clip's
// length therefore has to be set before its keys and events are read.
double keyTime(const json& key, double length, const std::string& where) {
    const double t = number(key, "time", where);
    if (t < 0.0 || t > length) fail(where, "time " + std::to_string(t) + " lies outside the clip");
    return t;
}

template <typename T>
void sortByTime(std::vector<T>& items) {
    // Stable, so entries with equal times keep their file order: 0.3 (A), 0.1 (B), 0.3 (C) become
    // B, A, C.
    std::stable_sort(items.begin(), items.end(), [](const T& a, const T& b) { return a.time < b.time; });
}

glm::vec3 vec3(const json& key, const std::string& where) {
    const json* v = field(key, "value");
    if (v == nullptr || !v->is_array() || v->size() != 3) fail(where, "\"value\" must be [x, y, z]");
    glm::vec3 out;
    for (int i = 0; i < 3; ++i) out[i] = static_cast<float>(asNumber((*v)[static_cast<size_t>(i)], "\"value\"", where));
    return out;
}

void parseTrack(const json& j, AnimationClip& clip, const std::string& where) {
    requireObject(j, where);
    // Empty is allowed here because an empty path names the animator's own object.
    const std::string path = text(j, "path", where, true);
    const std::string type = text(j, "type", where);
    const std::string at = where + " '" + path + "'";
    const json& keys = *list(j, "keys", at, true);
    if (type == "active") {
        ActiveTrack track{path, {}};
        for (const json& k : keys) {
            requireObject(k, at + " key");
            const double t = keyTime(k, clip.length, at + " key");
            // flag() would fill in its fallback for a missing value, so absence is refused first
            // and the `true` passed below goes unused.
            if (field(k, "value") == nullptr) fail(at + " key", "missing \"value\"");
            track.keys.push_back(ActiveKey{t, flag(k, "value", true, at + " key")});
        }
        sortByTime(track.keys);
        clip.activeTracks.push_back(std::move(track));
    } else if (type == "position") {
        PositionTrack track{path, {}};
        for (const json& k : keys) {
            requireObject(k, at + " key");
            const double t = keyTime(k, clip.length, at + " key");
            track.keys.push_back(PositionKey{t, vec3(k, at + " key")});
        }
        sortByTime(track.keys);
        clip.positionTracks.push_back(std::move(track));
    } else {
        fail(at, "unknown track type \"" + type + "\" (expected \"active\" or \"position\")");
    }
}

AnimationClip parseClip(const json& j) {
    requireObject(j, "clip");
    AnimationClip clip;
    // The name is read first so that later messages can quote the clip, and the length before
    // events and tracks because keyTime measures against it.
    clip.name = text(j, "name", "clip");
    const std::string where = "clip '" + clip.name + "'";
    clip.length = number(j, "length", where);
    if (clip.length <= 0.0) fail(where, "\"length\" must be greater than 0");
    clip.loop = flag(j, "loop", false, where);
    if (const json* events = list(j, "events", where)) {
        for (const json& e : *events) {
            requireObject(e, where + " event");
            const double t = keyTime(e, clip.length, where + " event");
            clip.events.push_back(AnimationEventKey{t, text(e, "function", where + " event")});
        }
        sortByTime(clip.events);
    }
    if (const json* tracks = list(j, "tracks", where)) {
        for (const json& t : *tracks) parseTrack(t, clip, where + " track");
    }
    return clip;
}

void parseParameters(const json& j, AnimatorController& c) {
    const json* params = list(j, "parameters", "");
    if (params == nullptr) return;
    for (const json& p : *params) {
        requireObject(p, "parameter");
        AnimatorParameter param;
        param.name = text(p, "name", "parameter");
        const std::string where = "parameter '" + param.name + "'";
        // The parameter is appended at the end of the loop body, so this lookup sees just the
        // earlier ones and a hit means a repeated name.
        if (c.parameterIndex(param.name) >= 0) fail(where, "defined twice");
        const std::string type = text(p, "type", where);
        if (type == "bool") {
            param.type = AnimatorParameterType::Bool;
            param.defaultValue = flag(p, "default", false, where);
        } else if (type == "trigger") {
            param.type = AnimatorParameterType::Trigger;
            if (field(p, "default") != nullptr) fail(where, "a trigger takes no \"default\"");
        } else {
            fail(where, "unknown type \"" + type + "\" (expected \"bool\" or \"trigger\")");
        }
        c.parameters.push_back(std::move(param));
    }
}

// Finds states already stored in `c`, so it may be called only after the state loop in parse has
// finished. Forward references between states in transitions work for that reason.
int stateRef(const AnimatorController& c, const json& j, const char* key, const std::string& where) {
    const std::string name = text(j, key, where);
    const int index = c.stateIndex(name);
    if (index < 0) fail(where, "unknown state \"" + name + "\"");
    return index;
}

TransitionCondition parseCondition(const AnimatorController& c, const json& j, const std::string& where) {
    requireObject(j, where);
    const std::string name = text(j, "param", where);
    const int index = c.parameterIndex(name);
    if (index < 0) fail(where, "unknown parameter \"" + name + "\"");
    // A trigger condition is stored as expecting true, the value a set trigger holds. For a bool,
    // {"param": "Attacking", "equals": false} gives that parameter's index paired with false.
    const bool isTrigger = c.parameters[static_cast<size_t>(index)].type == AnimatorParameterType::Trigger;
    if (isTrigger && field(j, "equals") != nullptr) fail(where, "trigger \"" + name + "\" takes no \"equals\"");
    return TransitionCondition{index, isTrigger ? true : flag(j, "equals", true, where)};
}

void parseTransitions(const json& j, AnimatorController& c) {
    const json* transitions = list(j, "transitions", "");
    if (transitions == nullptr) return;
    for (size_t i = 0; i < transitions->size(); ++i) {
        const json& t = (*transitions)[i];
        // Transitions have no name of their own, so messages count them from 1.
        const std::string where = "transition " + std::to_string(i + 1);
        requireObject(t, where);
        AnimatorTransition tr;
        const std::string from = text(t, "from", where);
        // The wildcard is handled before stateRef, which would reject it, since no state can carry
        // that name. As a target, "*" does go to stateRef and fails as unknown.
        tr.from = from == "*" ? AnimatorTransition::kAnyState : stateRef(c, t, "from", where);
        tr.to = stateRef(c, t, "to", where);
        if (const json* conditions = list(t, "conditions", where)) {
            for (const json& cond : *conditions) tr.conditions.push_back(parseCondition(c, cond, where));
        }
        tr.exitTime = flag(t, "exitTime", false, where);
        tr.canTransitionToSelf = flag(t, "canTransitionToSelf", false, where);
        c.transitions.push_back(std::move(tr));
    }
}

std::shared_ptr<AnimatorController> parse(const json& j) {
    requireObject(j, "controller");
    auto c = std::make_shared<AnimatorController>();
    c->name = text(j, "name", "");
    parseParameters(j, *c);
    for (const json& clip : *list(j, "clips", "", true)) {
        AnimationClip parsed = parseClip(clip);
        if (c->clipIndex(parsed.name) >= 0) fail("clip '" + parsed.name + "'", "defined twice");
        c->clips.push_back(std::move(parsed));
    }
    for (const json& s : *list(j, "states", "", true)) {
        requireObject(s, "state");
        AnimatorState state;
        state.name = text(s, "name", "state");
        const std::string where = "state '" + state.name + "'";
        if (c->stateIndex(state.name) >= 0) fail(where, "defined twice");
        if (state.name == "*") fail(where, "\"*\" is reserved for any-state transitions");
        const std::string clip = text(s, "clip", where);
        // Several states may share a clip. The stored index stays right because clips are not
        // added or reordered after this point.
        state.clip = c->clipIndex(clip);
        if (state.clip < 0) fail(where, "unknown clip \"" + clip + "\"");
        c->states.push_back(std::move(state));
    }
    // Falling back to 0 is valid because the required state list has at least one element by now.
    c->defaultState = field(j, "defaultState") != nullptr ? stateRef(*c, j, "defaultState", "") : 0;
    parseTransitions(j, *c);
    return c;
}

}  // namespace

// `error` is written on failure and left alone on success. A half-built controller is released as
// the exception unwinds, so the caller gets a complete one or null.
std::shared_ptr<const AnimatorController> parseAnimatorController(const json& j, std::string& error) {
    try {
        return parse(j);
    } catch (const DataError& e) {
        error = e.what();
    } catch (const json::exception& e) {
        // Errors raised by the JSON library itself end the same way as a DataError: null and a
        // message.
        error = e.what();
    }
    return nullptr;
}

}  // namespace eng
