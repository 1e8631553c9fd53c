#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/object_id.h"
#include "engine/core/object_registry.h"

namespace eng {

// Every object of an engine (live or template) by name, so a lookup by name looks
// at the few objects that carry it instead of walking the whole tree. The ids of
// one name are in no particular order; the caller decides between them.
class NameIndex {
public:
    void add(std::string_view name, ObjectId id);
    void remove(std::string_view name, ObjectId id);
    // The ids under that name, or nullptr when no object has it. After a bulk
    // removal (below) the list may be empty, or hold ids that no longer resolve.
    const std::vector<ObjectId>* find(std::string_view name) const;

    // A scene's teardown leaves its objects in place here, then drops them all in one
    // pass: the ids that no longer resolve in the registry go. A name left without ids
    // is kept until the next sweep, as the scene built next mostly gives it again; one
    // not given again by then is dropped, so names made up at run time do not pile up.
    void sweep(const ObjectRegistry& registry);
    // Names held, for tests: with no ids as well, until a sweep drops them.
    size_t nameCount() const { return ids_.size(); }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct Entry {
        std::vector<ObjectId> ids;
        bool emptyAtSweep = false;  // it had no ids at the last sweep
    };
    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> ids_;
};

}  // namespace eng
