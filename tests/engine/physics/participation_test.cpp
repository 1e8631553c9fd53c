#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sphere_collider.h"

namespace {

// The world keeps the list of volumes that take part between steps. Every way a
// volume stops or starts taking part must show at the very next step, in both
// directions, after steps that left the list as it was.
TEST(PhysicsParticipation, EveryChangeOfWhoTakesPartShowsAtTheNextStep) {
    struct Scene {
        eng::Engine& engine;
        eng::SceneObject& holder;  // active, the unit's parent
        eng::SceneObject& unit;    // a ball on a body, inside the zone
        eng::SceneObject& shelf;   // inactive
        eng::ObjectRef templ;
    };
    using Act = std::function<void(Scene&)>;
    struct Case {
        const char* name;
        Act off;
        Act on;
    };
    auto ball = [](Scene& s) { return s.unit.getComponent<eng::SphereCollider>(); };
    const std::vector<Case> cases = {
        {"volume switched", [&](Scene& s) { ball(s)->setEnabled(false); },
         [&](Scene& s) { ball(s)->setEnabled(true); }},
        {"object switched", [](Scene& s) { s.unit.setActive(false); }, [](Scene& s) { s.unit.setActive(true); }},
        {"parent switched", [](Scene& s) { s.holder.setActive(false); }, [](Scene& s) { s.holder.setActive(true); }},
        {"moved under an inactive object", [](Scene& s) { s.unit.setParent(s.shelf.ref()); },
         [](Scene& s) { s.unit.setParent(s.holder.ref()); }},
        {"moved under a template", [](Scene& s) { s.unit.setParent(s.templ); },
         [](Scene& s) { s.unit.setParent(s.holder.ref()); }},
        {"volume removed, another added",
         [&](Scene& s) {
             s.engine.destroy(*ball(s));
             s.engine.runFrame();  // the removal happens at the end of this frame
         },
         [](Scene& s) { s.unit.addComponent<eng::SphereCollider>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Log log;
        log.setEchoToStderr(false);
        eng::Engine engine(eng::EngineConfig{}, log);
        eng::SceneObject& zone = *engine.createObject("Zone").get();
        zone.addComponent<eng::BoxCollider>().isTrigger = true;
        eng::SceneObject& holder = *engine.createObject("Holder").get();
        eng::SceneObject& unit = *engine.createObject("Unit", holder.ref()).get();
        unit.addComponent<eng::SphereCollider>();
        unit.addComponent<eng::Body>();
        eng::SceneObject& shelf = *engine.createObject("Shelf").get();
        shelf.setActive(false);
        Scene scene{engine, holder, unit, shelf, engine.createTemplate("T")};
        // A template's own volume and a switched-off one never take part either.
        scene.templ->addComponent<eng::SphereCollider>();
        shelf.addComponent<eng::SphereCollider>();

        engine.runFrames(2);
        ASSERT_EQ(engine.physics().overlappingPairCount(), 1u);
        c.off(scene);
        engine.runFrame();
        EXPECT_EQ(engine.physics().overlappingPairCount(), 0u) << "after the change";
        engine.runFrame();
        EXPECT_EQ(engine.physics().overlappingPairCount(), 0u) << "a step later";
        c.on(scene);
        engine.runFrame();
        EXPECT_EQ(engine.physics().overlappingPairCount(), 1u) << "after the change back";
    }
}

// A copy spawned from a template takes part from the first step after it, while the
// template itself stays out.
TEST(PhysicsParticipation, ASpawnedCopyTakesPartAtTheNextStep) {
    eng::Log log;
    log.setEchoToStderr(false);
    eng::Engine engine(eng::EngineConfig{}, log);
    eng::SceneObject& zone = *engine.createObject("Zone").get();
    zone.addComponent<eng::BoxCollider>().isTrigger = true;
    eng::ObjectRef templ = engine.createTemplate("T");
    templ->addComponent<eng::SphereCollider>();
    templ->addComponent<eng::Body>();
    engine.runFrames(2);
    EXPECT_EQ(engine.physics().overlappingPairCount(), 0u);
    engine.spawn(templ);
    engine.runFrame();
    EXPECT_EQ(engine.physics().overlappingPairCount(), 1u);
}

}  // namespace
