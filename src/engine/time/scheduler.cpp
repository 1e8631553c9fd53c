/*
 * Holds delayed actions on the game and real clocks and fires those that have come due. add()
 * lowers the earliest due time of its clock, which lets runDue() return without scanning the list.
 * A full pass takes the due entries out, recomputes both earliest times from the rest, and only
 * then runs the actions, so they can add or cancel entries freely.
 */
#include "engine/time/scheduler.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/time/clock.h"

namespace eng {

void Scheduler::add(ComponentRefBase owner, double due, bool realTime, std::function<void()> action) {
    double& earliest = realTime ? earliestReal_ : earliestGame_;
    earliest = std::min(earliest, due);
    // An entry without an action has nothing to fire; the flag makes the next pass scan and drop
    // it even if nothing is due.
    if (!action) sweep_ = true;
    entries_.push_back(Entry{owner, due, realTime, nextOrder_++, std::move(action)});
}

void Scheduler::runDue(const Clock& clock) {
    // The slack absorbs rounding in summed frame times: ten steps of 0.1 give 0.9999999999999999,
    // which still reaches a due time of 1.0.
    auto isDue = [&](const Entry& e) { return e.due <= clock.now(e.realTime) + 1e-9; };
    if (!sweep_ && !(earliestGame_ <= clock.time() + 1e-9) && !(earliestReal_ <= clock.realTime() + 1e-9)) return;
    // Take out what is due now; anything scheduled by these actions waits for a
    // later pass, even with a zero delay, so a loop cannot spin inside one frame.
    std::vector<Entry> due;
    for (auto& e : entries_) {
        if (isDue(e)) due.push_back(std::move(e));
    }
    std::erase_if(entries_, [](const Entry& e) { return !e.action; });
    sweep_ = false;
    earliestGame_ = kNever;
    earliestReal_ = kNever;
    for (const Entry& e : entries_) {
        double& earliest = e.realTime ? earliestReal_ : earliestGame_;
        earliest = std::min(earliest, e.due);
    }
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        if (a.due != b.due) return a.due < b.due;
        // Equal due times fire in the order they were added.
        return a.order < b.order;
    });
    for (auto& e : due) {
        Component* owner = e.owner.getBase();
        // Checked right before each action, since an earlier one may have removed or deactivated
        // this owner. An inactive owner's action is dropped, not postponed.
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
