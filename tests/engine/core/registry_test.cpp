#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/support/engine_fixture.h"

namespace {

// Carries the number its object was made with, to tell objects apart by content.
class Mark : public eng::Cloneable<Mark> {
public:
    int value = 0;
};

struct Made {
    eng::ObjectRef ref;
    eng::SceneObject* address = nullptr;  // where it was when made
    int value = 0;
    int parent = -1;  // index among the made ones
    bool alive = true;
};

using RegistryTest = EngineTest;

// Objects are built in their slots' own storage, reused slot by slot. Across scene
// loads, removals, copies and new objects (past several blocks of slots), every
// object keeps its place and contents while it lives, no two share one, a removed
// one reads empty, and the live count is what a fresh count of the made ones says.
TEST_F(RegistryTest, ObjectsKeepTheirPlaceAndContentsWhileSlotsAreReused) {
    std::vector<Made> made;
    int next = 0;
    auto make = [&](eng::Engine& e, int parent) {
        eng::ObjectRef o = e.createObject("O" + std::to_string(next), parent < 0 ? eng::ObjectRef() : made[parent].ref);
        o->addComponent<Mark>().value = next;
        made.push_back({o, o.get(), next++, parent});
    };
    int sceneSize = 150;
    engine.registerScene("Level", [&](eng::Engine& e) {
        for (int i = 0; i < sceneSize; ++i) make(e, i % 3 == 0 ? -1 : static_cast<int>(made.size()) - 1);
    });
    const eng::ObjectRef kept = engine.createObject("Kept");
    kept->addComponent<Mark>().value = -1;
    engine.keepAcrossLoads(kept);
    eng::SceneObject* keptAt = kept.get();
    const eng::ObjectRef source = engine.createTemplate("Source");
    source->addComponent<Mark>().value = -2;
    engine.createObject("Child", source)->addComponent<Mark>().value = -3;
    engine.keepAcrossLoads(source);

    eng::Random random(7);
    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        std::set<const eng::SceneObject*> places;
        size_t alive = 0;
        for (const Made& m : made) {
            eng::SceneObject* o = m.ref.get();
            if (!m.alive) {
                EXPECT_EQ(o, nullptr) << "O" << m.value << " was removed";
                continue;
            }
            ++alive;
            ASSERT_NE(o, nullptr) << "O" << m.value;
            EXPECT_EQ(o, m.address) << "O" << m.value << " moved";
            EXPECT_EQ(o->id(), m.ref.id());
            EXPECT_EQ(o->name(), "O" + std::to_string(m.value));
            ASSERT_NE(o->getComponent<Mark>(), nullptr);
            EXPECT_EQ(o->getComponent<Mark>()->value, m.value);
            EXPECT_TRUE(places.insert(o).second) << "O" << m.value << " shares its place";
        }
        EXPECT_EQ(kept.get(), keptAt);
        EXPECT_EQ(kept->getComponent<Mark>()->value, -1);
        EXPECT_EQ(source->getComponent<Mark>()->value, -2);
        // The kept object and the template's two, besides the made ones.
        EXPECT_EQ(engine.registry().liveCount(), alive + 3);
    };

    for (int load = 0; load < 6; ++load) {
        sceneSize = 150 + 60 * (load % 3);
        for (Made& m : made) m.alive = false;  // the load takes every made one away
        engine.loadSceneNow("Level");
        check("after the load");
        // Some of the scene removed, with what hangs below them (made after its parent).
        std::vector<bool> removed(made.size(), false);
        for (int n = 0; n < 40; ++n) {
            const size_t i = made.size() - 1 - static_cast<size_t>(random.rangeInt(0, sceneSize - 1));
            engine.destroy(made[i].ref);
            removed[i] = true;
        }
        for (size_t i = 0; i < made.size(); ++i) {
            if (made[i].parent >= 0 && removed[static_cast<size_t>(made[i].parent)]) removed[i] = true;
            if (removed[i]) made[i].alive = false;
        }
        engine.runFrame();
        check("after removals");
        // New ones and copies take freed slots.
        for (int n = 0; n < 30; ++n) make(engine, -1);
        const eng::ObjectRef copy = engine.spawn(source);
        EXPECT_EQ(copy->getComponent<Mark>()->value, -2);
        copy->setName("O-2");
        made.push_back({copy, copy.get(), -2});
        eng::SceneObject* child = copy->child(0).get();
        ASSERT_NE(child, nullptr);
        EXPECT_NE(child, source->child(0).get());
        child->setName("O-3");
        made.push_back({child->ref(), child, -3, static_cast<int>(made.size()) - 1});
        check("after additions");
        engine.destroy(copy);
        engine.runFrame();
        made[made.size() - 2].alive = made.back().alive = false;
        check("after the copy went");
    }
}

}  // namespace
