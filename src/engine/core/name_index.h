#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/object_id.h"

namespace eng {

// Every object of an engine (live or template) by name, so a lookup by name looks
// at the few objects that carry it instead of walking the whole tree. The ids of
// one name are in no particular order; the caller decides between them.
class NameIndex {
public:
    void add(std::string_view name, ObjectId id);
    void remove(std::string_view name, ObjectId id);
    // The ids under that name, or nullptr when no object has it.
    const std::vector<ObjectId>* find(std::string_view name) const;

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::vector<ObjectId>, Hash, std::equal_to<>> ids_;
};

}  // namespace eng
