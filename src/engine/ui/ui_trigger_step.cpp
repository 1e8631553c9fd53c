/*
 * Finds which trigger volumes overlap, compares that with the pairs remembered in pairs_, and
 * tells both sides about Enter, Stay or Exit. step() settles the whole list of events before it
 * makes the first callback, so callbacks cannot disturb the comparison. endOverlaps() cuts a
 * volume's pairs short between or during steps, and both send their calls through deliver().
 */
#include <set>

#include "engine/core/engine.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_trigger_2d.h"

namespace eng {

void UiSystem::step() {
    struct Volume {
        UiTrigger2D* trigger;
        Shape2D shape;
    };
    // Shapes are taken once per step, so an element moved by a callback is tested at its new place
    // only in the next step.
    std::vector<Volume> volumes;
    for (UiTrigger2D* t : triggers_) {
        if (t->live()) volumes.push_back({t, t->canvasShape()});
    }

    // The pair loop, in creation order: keys come out sorted.
    std::map<PairKey, std::pair<ComponentRefBase, ComponentRefBase>> now;
    for (size_t i = 0; i < volumes.size(); ++i) {
        for (size_t j = i + 1; j < volumes.size(); ++j) {
            const UiTrigger2D& a = *volumes[i].trigger;
            const UiTrigger2D& b = *volumes[j].trigger;
            if (a.objectRef() == b.objectRef() || !overlaps(volumes[i].shape, volumes[j].shape)) continue;
            // Ordering by id gives a pair one key whichever volume the loop meets first: ids 7 and
            // 3 make {3, 7}. Otherwise one lasting overlap could look like an Exit and a new
            // Enter.
            const bool aFirst = a.id() < b.id();
            const UiTrigger2D& first = aFirst ? a : b;
            const UiTrigger2D& second = aFirst ? b : a;
            now.emplace(PairKey{first.id(), second.id()}, std::pair{first.refBase(), second.refBase()});
        }
    }

    struct Event {
        Contact contact;
        PairKey key;
        PairState pair;
    };
    // The union of old and new keys is needed because ended pairs appear only in pairs_ and fresh
    // ones only in now.
    std::set<PairKey> keys;
    for (const auto& entry : pairs_) keys.insert(entry.first);
    for (const auto& entry : now) keys.insert(entry.first);
    std::vector<Event> events;
    for (const PairKey& key : keys) {
        const auto current = now.find(key);
        const auto previous = pairs_.find(key);
        if (current != now.end() && previous == pairs_.end()) {
            const PairState fresh{current->second.first, current->second.second};
            pairs_.emplace(key, fresh);
            events.push_back({Contact::Enter, key, fresh});
        } else if (current != now.end()) {
            events.push_back({Contact::Stay, key, previous->second});
        } else {
            // The event takes its own copy of the state before the erase makes the iterator
            // invalid.
            events.push_back({Contact::Exit, key, previous->second});
            pairs_.erase(previous);
        }
    }

    // Callbacks may switch volumes off, which ends their pairs at once; look the
    // pair up again before each call.
    for (const Event& e : events) {
        // This pair has already left pairs_, so the copied flags decide who hears Exit.
        if (e.contact == Contact::Exit) {
            if (e.pair.firstKnows) deliver(e.pair.first, e.pair.second, Contact::Exit);
            if (e.pair.secondKnows) deliver(e.pair.second, e.pair.first, Contact::Exit);
            continue;
        }
        for (int side = 0; side < 2; ++side) {
            // The lookup is repeated for the second side because the first side's callback may
            // have ended the pair.
            const auto it = pairs_.find(e.key);
            if (it == pairs_.end()) break;
            PairState& pair = it->second;
            bool& knows = side == 0 ? pair.firstKnows : pair.secondKnows;
            if (e.contact == Contact::Stay && !knows) continue;
            // Set before the call: if the callback switches a volume off, endOverlaps() must
            // already see that this side heard Enter and owes it an Exit.
            knows = true;
            // Copies, since the callback may erase the map entry that pair refers to.
            const ComponentRefBase receiver = side == 0 ? pair.first : pair.second;
            const ComponentRefBase other = side == 0 ? pair.second : pair.first;
            deliver(receiver, other, e.contact);
        }
    }
}

void UiSystem::endOverlaps(UiTrigger2D& trigger, bool notify) {
    std::vector<PairState> ended;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->first.first == trigger.id() || it->first.second == trigger.id()) {
            // Pairs are copied out and erased before any Exit is sent, so a callback that comes
            // back into this method neither upsets the loop nor finds the same pairs again.
            ended.push_back(it->second);
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    if (!notify) return;
    for (const PairState& pair : ended) {
        if (pair.firstKnows) deliver(pair.first, pair.second, Contact::Exit);
        if (pair.secondKnows) deliver(pair.second, pair.first, Contact::Exit);
    }
}

void UiSystem::deliver(const ComponentRefBase& receiver, const ComponentRefBase& other, Contact contact) {
    Component* self = receiver.getBase();
    auto* otherVolume = dynamic_cast<UiTrigger2D*>(other.getBase());
    if (self == nullptr || otherVolume == nullptr) return;
    SceneObject& object = self->object();
    // Work on ids: a callback may add or remove components of this object.
    for (uint64_t id : object.componentIds()) {
        Component* c = object.componentById(id);
        // The check comes right before the call, so a component removed or disabled by an earlier
        // callback in this loop is passed over.
        if (c == nullptr || !c->enabled()) continue;
        // The other volume may have been removed by an earlier callback.
        otherVolume = dynamic_cast<UiTrigger2D*>(other.getBase());
        if (otherVolume == nullptr) return;
        switch (contact) {
            case Contact::Enter:
                c->onTrigger2DEnter(*otherVolume);
                break;
            case Contact::Stay:
                c->onTrigger2DStay(*otherVolume);
                break;
            case Contact::Exit:
                c->onTrigger2DExit(*otherVolume);
                break;
        }
    }
}

}  // namespace eng
