#include "engine/time/scheduler.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/time/clock.h"

namespace eng {

void Scheduler::add(ComponentRefBase owner, double due, bool realTime, std::function<void()> action) {
    entries_.push_back(Entry{owner, due, realTime, nextOrder_++, std::move(action)});
}

void Scheduler::runDue(const Clock& clock) {
    // Take out what is due now; anything scheduled by these actions waits for a
    // later pass, even with a zero delay, so a loop cannot spin inside one frame.
    std::vector<Entry> due;
    auto isDue = [&](const Entry& e) { return e.due <= clock.now(e.realTime) + 1e-9; };
    for (auto& e : entries_) {
        if (isDue(e)) due.push_back(std::move(e));
    }
    std::erase_if(entries_, [](const Entry& e) { return !e.action; });
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        if (a.due != b.due) return a.due < b.due;
        return a.order < b.order;
    });
    for (auto& e : due) {
        Component* owner = e.owner.getBase();
        if (owner == nullptr || !owner->object().activeInHierarchy()) continue;
        e.action();
    }
}

void Scheduler::cancelOwner(uint64_t componentId) {
    std::erase_if(entries_, [&](const Entry& e) { return e.owner.componentId() == componentId; });
}

void Scheduler::cancelObject(ObjectId object) {
    std::erase_if(entries_, [&](const Entry& e) { return e.owner.object().id() == object; });
}

}  // namespace eng
