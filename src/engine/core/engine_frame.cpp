#include "engine/animation/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/input/pointer.h"
#include "engine/physics/physics_world.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/ui_system.h"

namespace eng {

namespace {
constexpr int kMaxPhysicsStepsPerFrame = 8;  // a long stall does not snowball
}

void Engine::runFrame(double dt) {
    if (applicationPaused_) return;
    if (dt < 0.0) dt = config_.fixedFrameTime;
    clock_.advance(dt);

    pointer_->beginFrame();
    ui_->handlePointer();

    actions_.runPending();
    for (const auto& hook : frameHooks_) hook(clock_.realTime());

    physicsAccumulator_ += clock_.deltaTime();
    int steps = 0;
    while (physicsAccumulator_ + 1e-9 >= config_.physicsStep && steps < kMaxPhysicsStepsPerFrame) {
        physics_->step(config_.physicsStep);
        ui_->step();
        physicsAccumulator_ -= config_.physicsStep;
        ++steps;
    }
    if (steps == kMaxPhysicsStepsPerFrame) physicsAccumulator_ = 0.0;

    runStarts();
    runUpdates(false);
    scheduler_.runDue(clock_);
    animation_->update(clock_.deltaTime());
    runUpdates(true);
    audio_->advance(clock_.unscaledDeltaTime());

    processRemovals();
    switchSceneIfRequested();
    if (settings_ != nullptr) settings_->commitFrame(clock_.realTime());
}

void Engine::setApplicationPaused(bool paused) {
    if (paused == applicationPaused_) return;
    applicationPaused_ = paused;
    // Sound holds with game time, before anyone hears of the change.
    audio_->setPaused(paused);
    // Collected first: a handler may add or remove objects.
    std::vector<ComponentRefBase> listeners;
    forEachObject(
        [&listeners](SceneObject& object) {
            for (const auto& c : object.components()) listeners.push_back(c->refBase());
        },
        false);
    for (const ComponentRefBase& ref : listeners) {
        Component* c = ref.getBase();
        if (c != nullptr && c->isActiveAndEnabled()) c->onApplicationPause(paused);
    }
}

void Engine::runFrames(int count) {
    for (int i = 0; i < count; ++i) runFrame();
}

void Engine::runFor(double seconds) {
    const double end = clock_.time() + seconds - 1e-9;
    while (clock_.time() < end && !applicationPaused_) runFrame();
}

void Engine::runStarts() {
    if (startQueue_.empty()) return;
    // The queue hands its entries over and takes the spare buffer, so neither list
    // is allocated again once they have grown.
    std::vector<ComponentRefBase> batch = std::move(startSpare_);
    batch.swap(startQueue_);
    for (const ComponentRefBase& ref : batch) {
        Component* c = ref.getBase();
        if (c == nullptr || c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        joinUpdaters(*c);  // before start, which may remove it at once
        c->start();
    }
    batch.clear();
    startSpare_ = std::move(batch);
}

void Engine::joinUpdaters(Component& c) {
    // Ids grow in attach order, and components mostly start in that order too: a
    // newcomer is appended, then moved down past any attached after it. Empty slots
    // (removals not yet compacted) are moved along with them.
    auto join = [&c](std::vector<Component*>& list, size_t Component::*slot) {
        size_t at = list.size();
        list.push_back(&c);
        for (; at > 0; --at) {
            Component* before = list[at - 1];
            if (before != nullptr && before->id_ < c.id_) break;
            list[at] = before;
            if (before != nullptr) before->*slot = at;
        }
        list[at] = &c;
        c.*slot = at;
    };
    if (c.wantsUpdate_) join(updaters_, &Component::updaterIndex_);
    if (c.wantsLateUpdate_) join(lateUpdaters_, &Component::lateIndex_);
}

void Engine::runUpdates(bool late) {
    // Only starts add to these lists, and none run during a pass.
    const std::vector<Component*>& list = late ? lateUpdaters_ : updaters_;
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (c == nullptr || !c->isActiveAndEnabled()) continue;
        if (late) {
            c->lateUpdate();
        } else {
            c->update();
        }
    }
}

}  // namespace eng
