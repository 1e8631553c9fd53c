#include "engine/core/name_index.h"

#include <algorithm>

namespace eng {

void NameIndex::add(std::string_view name, ObjectId id) {
    auto it = ids_.find(name);
    if (it == ids_.end()) it = ids_.emplace(std::string(name), Entry{}).first;
    it->second.ids.push_back(id);
    // Given again since the last sweep: a scene's name, kept while its scenes come back.
    it->second.emptyAtSweep = false;
}

void NameIndex::remove(std::string_view name, ObjectId id) {
    auto it = ids_.find(name);
    if (it == ids_.end()) return;
    std::vector<ObjectId>& ids = it->second.ids;
    auto at = std::find(ids.begin(), ids.end(), id);
    if (at == ids.end()) return;
    *at = ids.back();
    ids.pop_back();
    // Names made up at run time (a counter in them) must not pile up.
    if (ids.empty()) ids_.erase(it);
}

const std::vector<ObjectId>* NameIndex::find(std::string_view name) const {
    auto it = ids_.find(name);
    return it != ids_.end() ? &it->second.ids : nullptr;
}

void NameIndex::sweep(const ObjectRegistry& registry) {
    for (auto it = ids_.begin(); it != ids_.end();) {
        Entry& entry = it->second;
        std::erase_if(entry.ids, [&](ObjectId id) { return registry.get(id) == nullptr; });
        if (entry.ids.empty() && entry.emptyAtSweep) {
            it = ids_.erase(it);
            continue;
        }
        entry.emptyAtSweep = entry.ids.empty();
        ++it;
    }
}

}  // namespace eng
