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
    if (dt < 0.0) dt = config_.fixedFrameTime;
    clock_.advance(dt);

    pointer_->beginFrame();
    ui_->handlePointer();

    actions_.runPending();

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
    if (settings_ != nullptr && settings_->dirty()) settings_->commit();
}

void Engine::runFrames(int count) {
    for (int i = 0; i < count; ++i) runFrame();
}

void Engine::runFor(double seconds) {
    const double end = clock_.time() + seconds - 1e-9;
    while (clock_.time() < end) runFrame();
}

void Engine::runStarts() {
    std::vector<ComponentRefBase> batch;
    batch.swap(startQueue_);
    for (const ComponentRefBase& ref : batch) {
        Component* c = ref.getBase();
        if (c == nullptr || c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->start();
    }
}

void Engine::runUpdates(bool late) {
    // Components attached during this pass wait for the next frame.
    const size_t count = updaters_.size();
    if (late) {
        // A component's update flags are fixed when it is made: count the late ones
        // attached since the last pass, and skip the pass while there are none.
        for (; lateCounted_ < count; ++lateCounted_) {
            const Component* c = updaters_[lateCounted_];
            if (c != nullptr && c->wantsLateUpdate_) ++lateUpdaters_;
        }
        if (lateUpdaters_ == 0) return;
    }
    for (size_t i = 0; i < count; ++i) {
        Component* c = updaters_[i];
        if (c == nullptr || !c->started_) continue;
        if (!(late ? c->wantsLateUpdate_ : c->wantsUpdate_)) continue;
        if (!c->isActiveAndEnabled()) continue;
        if (late) {
            c->lateUpdate();
        } else {
            c->update();
        }
    }
}

}  // namespace eng
