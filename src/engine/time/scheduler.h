#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/object_ref.h"

namespace eng {

class Clock;

// Timed sequences: "wait N seconds of game or real time, then act". Each belongs
// to a component and never fires once that component or its object is gone.
class Scheduler {
public:
    struct Entry {
        ComponentRefBase owner;
        double due = 0.0;
        bool realTime = false;
        uint64_t order = 0;
        std::function<void()> action;
    };

    void add(ComponentRefBase owner, double due, bool realTime, std::function<void()> action);
    // Fires, in due order, everything due by now; actions may schedule more.
    void runDue(const Clock& clock);
    void cancelOwner(uint64_t componentId);
    void cancelObject(ObjectId object);
    size_t pendingCount() const { return entries_.size(); }

private:
    std::vector<Entry> entries_;
    uint64_t nextOrder_ = 0;
    // No entry of that clock is due before these (lower bounds: cancelling leaves
    // them as they are), so a frame with nothing due returns at once.
    double earliestGame_ = kNever;
    double earliestReal_ = kNever;
    bool sweep_ = false;  // an entry without an action waits to be dropped
    static constexpr double kNever = std::numeric_limits<double>::infinity();
};

}  // namespace eng
