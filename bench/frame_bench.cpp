// Frame cost of a busy headless scene, and the cost of spawning and removing a
// small template tree.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sphere_collider.h"

namespace {

// Moves its object a little every frame, back and forth along x.
class Drifter : public eng::Cloneable<Drifter> {
public:
    void update() override {
        if (++frames_ % 120 == 0) step_ = -step_;
        object().translate(glm::vec3(step_, 0.0f, 0.0f));
    }

private:
    int frames_ = 0;
    float step_ = 0.002f;
};

eng::Log& quietLog() {
    static eng::Log log;
    log.setEchoToStderr(false);
    return log;
}

// 1,000 drifting objects; the first 100 carry a volume, half of them triggers, every
// fourth on a body, laid out tighter than their size so neighbours overlap.
void buildBusyScene(eng::Engine& engine) {
    constexpr int kObjects = 1000;
    constexpr int kVolumes = 100;
    for (int i = 0; i < kObjects; ++i) {
        eng::SceneObject& o = *engine.createObject("mover " + std::to_string(i)).get();
        o.addComponent<Drifter>();
        if (i >= kVolumes) {
            o.setPosition(glm::vec3(static_cast<float>(i % 40), 5.0f, static_cast<float>(i / 40)));
            continue;
        }
        o.setPosition(glm::vec3(static_cast<float>(i % 10) * 0.8f, 0.0f, static_cast<float>(i / 10) * 0.8f));
        if (i % 2 == 0) {
            auto& box = o.addComponent<eng::BoxCollider>();
            box.isTrigger = true;
        } else {
            o.addComponent<eng::SphereCollider>();
        }
        if (i % 4 == 1) o.addComponent<eng::Body>();
    }
}

void BM_HeadlessFrame(benchmark::State& state) {
    eng::Engine engine(eng::EngineConfig{}, quietLog());
    buildBusyScene(engine);
    engine.runFrame();  // starts run once, outside the measurement
    for (auto _ : state) engine.runFrame();
    state.counters["overlapping_pairs"] = static_cast<double>(engine.physics().overlappingPairCount());
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kNanosecond);

// Root, three children, two grandchildren under each: 10 objects, with components
// and a volume, as a small unit template would be.
eng::ObjectRef buildTemplate(eng::Engine& engine) {
    const eng::ObjectRef root = engine.createTemplate("Unit");
    root->addComponent<Drifter>();
    root->addComponent<eng::Body>();
    root->addComponent<eng::BoxCollider>();
    for (int c = 0; c < 3; ++c) {
        const eng::ObjectRef child = engine.createObject("part " + std::to_string(c), root);
        child->addComponent<Drifter>();
        for (int g = 0; g < 2; ++g) engine.createObject("piece " + std::to_string(g), child);
    }
    return root;
}

void BM_SpawnAndDestroyTree(benchmark::State& state) {
    eng::Engine engine(eng::EngineConfig{}, quietLog());
    const eng::ObjectRef templ = buildTemplate(engine);
    for (auto _ : state) {
        const eng::ObjectRef copy = engine.spawn(templ);
        benchmark::DoNotOptimize(copy.get());
        engine.destroy(copy);
        engine.runFrame();  // the removal takes effect at the end of the frame
    }
}
BENCHMARK(BM_SpawnAndDestroyTree)->Unit(benchmark::kNanosecond);

}  // namespace
