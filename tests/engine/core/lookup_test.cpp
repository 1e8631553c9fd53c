#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/name_index.h"
#include "engine/support/engine_fixture.h"

namespace {

// A small family: two kinds of Weapon, and an unrelated component.
class Weapon : public eng::Component {
protected:
    Weapon() = default;
    Weapon(const Weapon&) = default;
};
class Sword : public eng::Cloneable<Sword, Weapon> {};
class Bow : public eng::Cloneable<Bow, Weapon> {};
class Longbow : public eng::Cloneable<Longbow, Bow> {};
class Banner : public eng::Cloneable<Banner> {};

using ComponentLookup = EngineTest;

// Lookups answer by what a component is, in attach order, the first time and every
// time after (the answers for a type are remembered).
TEST_F(ComponentLookup, FindsByExactTypeAndByBaseInAttachOrderRepeatably) {
    eng::SceneObject& a = *engine.createObject("A").get();
    Banner& banner = a.addComponent<Banner>();
    Longbow& longbow = a.addComponent<Longbow>();
    Sword& sword = a.addComponent<Sword>();
    eng::SceneObject& b = *engine.createObject("B").get();
    Bow& bow = b.addComponent<Bow>();

    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(a.getComponent<Banner>(), &banner);
        EXPECT_EQ(a.getComponent<Weapon>(), &longbow);
        EXPECT_EQ(a.getComponent<Bow>(), &longbow);
        EXPECT_EQ(a.getComponent<Longbow>(), &longbow);
        EXPECT_EQ(a.getComponent<Sword>(), &sword);
        EXPECT_EQ(a.getComponent<eng::Component>(), &banner);
        EXPECT_EQ(a.getComponents<Weapon>(), (std::vector<Weapon*>{&longbow, &sword}));
        EXPECT_EQ(b.getComponent<Bow>(), &bow);
        EXPECT_EQ(b.getComponent<Longbow>(), nullptr);
        EXPECT_EQ(b.getComponent<Sword>(), nullptr);
        EXPECT_EQ(b.getComponent<Banner>(), nullptr);

        EXPECT_EQ(longbow.refAs<Weapon>().get(), &longbow);
        EXPECT_EQ(longbow.refAs<Sword>().get(), nullptr);
        EXPECT_EQ(bow.refAs<Longbow>().get(), nullptr);
        EXPECT_EQ(sword.refAs<Weapon>().get(), &sword);
    }
}

// The first component of a type that passes a test, by base type too, in attach order.
TEST_F(ComponentLookup, FirstComponentPassingATestSkipsOtherTypesAndThoseFailingIt) {
    eng::SceneObject& a = *engine.createObject("A").get();
    Sword& off = a.addComponent<Sword>();
    off.setEnabled(false);
    a.addComponent<Banner>();
    Longbow& longbow = a.addComponent<Longbow>();
    Sword& sword = a.addComponent<Sword>();
    auto enabled = [](const eng::Component& c) { return c.enabled(); };
    EXPECT_EQ(a.firstComponent<Weapon>(enabled), &longbow);
    EXPECT_EQ(a.firstComponent<Sword>(enabled), &sword);
    EXPECT_EQ(a.firstComponent<Sword>([](const Sword&) { return true; }), &off);
    EXPECT_EQ(a.firstComponent<Weapon>([](const Weapon&) { return false; }), nullptr);
    EXPECT_EQ(engine.createObject("B")->firstComponent<Weapon>(enabled), nullptr);
}

TEST_F(ComponentLookup, ARefToARemovedComponentReadsEmpty) {
    eng::SceneObject& a = *engine.createObject("A").get();
    const eng::ComponentRef<Weapon> ref = a.addComponent<Sword>().refAs<Weapon>();
    engine.destroy(*a.getComponent<Sword>());
    engine.runFrame();
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(a.getComponent<Weapon>(), nullptr);
}

// A ref looks first where it last found its component; that place may since hold
// another component, or nothing, and the ref must still read true.
TEST_F(ComponentLookup, ARefReadsTrueAfterTheComponentsBeforeItAreRemoved) {
    eng::SceneObject& o = *engine.createObject("O").get();
    Banner& first = o.addComponent<Banner>();
    Banner& second = o.addComponent<Banner>();
    Banner& third = o.addComponent<Banner>();
    const eng::ComponentRefBase toFirst = first.refBase();
    const eng::ComponentRefBase toSecond = second.refBase();
    const eng::ComponentRefBase toThird = third.refBase();
    ASSERT_EQ(toFirst.getBase(), &first);
    ASSERT_EQ(toSecond.getBase(), &second);
    ASSERT_EQ(toThird.getBase(), &third);  // each now remembers its own place

    engine.destroy(first);
    engine.runFrame();
    Banner& fourth = o.addComponent<Banner>();  // the list is now second, third, fourth
    EXPECT_EQ(toFirst.getBase(), nullptr) << "its old place holds another component";
    EXPECT_EQ(toSecond.getBase(), &second);
    EXPECT_EQ(toThird.getBase(), &third) << "its old place holds a newer component";
    EXPECT_EQ(fourth.refBase().getBase(), &fourth);

    engine.destroy(second);
    engine.destroy(third);
    engine.runFrame();
    EXPECT_EQ(toSecond.getBase(), nullptr);
    EXPECT_EQ(toThird.getBase(), nullptr) << "its old place is past the end of the list";
    EXPECT_EQ(fourth.refBase().getBase(), &fourth);
}

using ObjectLookup = EngineTest;

TEST_F(ObjectLookup, FindSeesActiveLiveObjectsOnly) {
    eng::ObjectRef panel = engine.createObject("WinGamePanel");
    engine.createObject("Coin_Txt", panel)->setTag("Label");
    eng::ObjectRef hidden = engine.createObject("Hidden");
    hidden->setActive(false);
    EXPECT_EQ(engine.find("Coin_Txt")->parent(), panel);
    EXPECT_FALSE(engine.find("Hidden"));
    EXPECT_EQ(engine.findAllWithTag("Label").size(), 1u);
    panel->setActive(false);
    EXPECT_FALSE(engine.find("Coin_Txt"));
    EXPECT_TRUE(panel->findChild("Coin_Txt")) << "children are found by path even when inactive";
}

// What find and the main camera must answer: the first hit of a depth-first walk of
// the live tree, roots in order.
eng::ObjectRef walkFind(const eng::Engine& engine, const std::string& name) {
    eng::ObjectRef found;
    engine.forEachObject(
        [&](eng::SceneObject& o) {
            if (!found && o.name() == name) found = o.ref();
        },
        false);
    return found;
}

eng::Camera* walkMainCamera(const eng::Engine& engine) {
    eng::Camera* first = nullptr;
    eng::Camera* tagged = nullptr;
    engine.forEachObject(
        [&](eng::SceneObject& o) {
            for (eng::Camera* cam : o.getComponents<eng::Camera>()) {
                if (!cam->enabled()) continue;
                if (first == nullptr) first = cam;
                if (tagged == nullptr && o.compareTag("MainCamera")) tagged = cam;
                break;
            }
        },
        false);
    return tagged != nullptr ? tagged : first;
}

// Objects of one name in several places of the tree; after every change of order,
// activity, names, parents, templates and removals, find answers as a walk would.
TEST_F(ObjectLookup, FindAnswersAsAWalkOfTheTreeWould) {
    eng::ObjectRef a = engine.createObject("A");
    eng::ObjectRef b = engine.createObject("B");
    eng::ObjectRef deep = engine.createObject("X", b);
    eng::ObjectRef mid = engine.createObject("Mid", a);
    eng::ObjectRef inMid = engine.createObject("X", mid);
    eng::ObjectRef late = engine.createObject("X", a);
    eng::ObjectRef templ = engine.createTemplate("X");
    eng::ObjectRef copy;
    const struct {
        const char* change;
        std::function<void()> apply;
    } steps[] = {
        {"as built", [] {}},
        {"the first one switched off", [&] { inMid->setActive(false); }},
        {"its parent switched off instead", [&] { inMid->setActive(true), mid->setActive(false); }},
        {"the first root switched off", [&] { mid->setActive(true), a->setActive(false); }},
        {"back on, and the first renamed", [&] { a->setActive(true), inMid->setName("Y"); }},
        {"renamed back", [&] { inMid->setName("X"); }},
        {"moved below a later sibling", [&] { mid->setParent(late); }},
        {"a root made after the others", [&] { engine.createObject("X"); }},
        {"a copy of the template", [&] { copy = engine.spawn(templ, a); }},
        {"the copy renamed to the template's name", [&] { copy->setName("X"); }},
        {"the ones under A removed", [&] { engine.destroy(late), engine.destroy(copy), engine.runFrame(); }},
        {"B's one moved to the root", [&] { deep->setParent({}); }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        for (const char* name : {"X", "Y", "X(Clone)", "Mid", "none"}) {
            EXPECT_EQ(engine.find(name), walkFind(engine, name)) << name;
        }
    }
    EXPECT_FALSE(engine.find("X").get()->isTemplate());
}

// Looks its name up while its scene is torn down, as a walk of what is left would.
class TeardownFinder : public eng::Cloneable<TeardownFinder> {
public:
    static inline std::vector<std::pair<eng::ObjectRef, eng::ObjectRef>>* seen = nullptr;
    std::string name;
    void onDestroy() override {
        if (seen != nullptr) seen->emplace_back(engine().find(name), walkFind(engine(), name));
    }
};

class Keeper : public eng::Cloneable<Keeper> {
public:
    void awake() override { engine().keepAcrossLoads(objectRef()); }
};

// A scene's teardown drops its objects from the name index all at once: during it
// (callbacks looking names up) and after it, through reloads that reuse the freed
// slots, find answers as a walk of the tree would.
TEST_F(ObjectLookup, FindAnswersAsAWalkWouldThroughSceneReloads) {
    std::vector<std::pair<eng::ObjectRef, eng::ObjectRef>> seen;
    TeardownFinder::seen = &seen;
    int loads = 0;
    engine.registerScene("Level", [&loads](eng::Engine& e) {
        ++loads;
        eng::ObjectRef board = e.createObject("Board");
        for (int i = 0; i < 3; ++i) {
            eng::ObjectRef cell = e.createObject("Cell", board);
            cell->addComponent<TeardownFinder>().name = "Cell";
        }
        e.createObject("Unit" + std::to_string(loads), board)->addComponent<TeardownFinder>().name = "Board";
        if (loads == 1) e.createObject("Cell")->addComponent<Keeper>();  // survives every load
        if (loads == 2) e.createObject("OnlyOnce");
    });
    for (int load = 1; load <= 4; ++load) {
        SCOPED_TRACE(load);
        seen.clear();
        engine.loadSceneNow("Level");
        engine.runFrame();
        if (load > 1) {
            ASSERT_EQ(seen.size(), 4u) << "every finder of the last scene was torn down";
            for (const auto& [found, walked] : seen) EXPECT_EQ(found, walked);
        }
        for (const std::string& name :
             std::vector<std::string>{"Cell", "Board", "Unit1", "Unit" + std::to_string(load), "OnlyOnce", "none"}) {
            EXPECT_EQ(engine.find(name), walkFind(engine, name)) << name;
        }
    }
    TeardownFinder::seen = nullptr;
}

// The sweep after a bulk removal: ids that no longer resolve go, whatever their
// place in the list; a name left with none stays for one sweep, then goes.
TEST(NameIndex, ASweepDropsGoneIdsAndNamesEmptyTwice) {
    eng::Log log;
    log.setEchoToStderr(false);
    eng::Engine engine(eng::EngineConfig{}, log);
    eng::NameIndex index;
    std::vector<eng::ObjectRef> cells;
    for (int i = 0; i < 4; ++i) {
        cells.push_back(engine.createObject("Cell"));
        index.add("Cell", cells.back().id());
    }
    const eng::ObjectRef unit = engine.createObject("Unit7");
    index.add("Unit7", unit.id());
    index.add("Board", engine.createObject("Board").id());
    engine.destroy(cells[0]);
    engine.destroy(cells[2]);
    engine.destroy(unit);
    engine.runFrame();

    index.sweep(engine.registry());
    const std::vector<eng::ObjectId> left = *index.find("Cell");
    EXPECT_EQ(std::set<eng::ObjectId>(left.begin(), left.end()), (std::set{cells[1].id(), cells[3].id()}));
    ASSERT_NE(index.find("Unit7"), nullptr) << "kept through its first sweep without ids";
    EXPECT_TRUE(index.find("Unit7")->empty());
    EXPECT_EQ(index.nameCount(), 3u);

    const eng::ObjectRef again = engine.createObject("Unit7");
    index.add("Unit7", again.id());
    index.sweep(engine.registry());
    EXPECT_EQ(*index.find("Unit7"), std::vector{again.id()}) << "given again before the next sweep: kept";

    engine.destroy(again);
    engine.runFrame();
    index.sweep(engine.registry());
    index.sweep(engine.registry());
    EXPECT_EQ(index.find("Unit7"), nullptr) << "empty at two sweeps in a row";
    EXPECT_EQ(index.nameCount(), 2u);
    EXPECT_EQ(index.find("Board")->size(), 1u);
}

// Every scene load empties the names of the scene before it and the next build
// gives them again: such a name stays however many loads come, while one not given
// again between two sweeps goes.
TEST(NameIndex, ANameGivenAgainBetweenSweepsStays) {
    eng::Log log;
    log.setEchoToStderr(false);
    eng::Engine engine(eng::EngineConfig{}, log);
    eng::NameIndex index;
    for (int load = 0; load < 4; ++load) {
        SCOPED_TRACE(load);
        const eng::ObjectRef panel = engine.createObject("Panel");
        index.add("Panel", panel.id());
        engine.destroy(panel);
        if (load == 0) {
            const eng::ObjectRef once = engine.createObject("OnlyFirst");
            index.add("OnlyFirst", once.id());
            engine.destroy(once);
        }
        engine.runFrame();
        index.sweep(engine.registry());
        ASSERT_NE(index.find("Panel"), nullptr);
        EXPECT_TRUE(index.find("Panel")->empty());
        EXPECT_EQ(index.find("OnlyFirst") != nullptr, load == 0) << "kept one sweep, then dropped";
    }
}

TEST_F(ObjectLookup, TheMainCameraIsTheOneAWalkOfTheTreeFindsFirst) {
    eng::ObjectRef a = engine.createObject("A");
    eng::ObjectRef first = engine.createObject("Plain", a);
    auto& plain = first->addComponent<eng::Camera>();
    eng::ObjectRef second = engine.createObject("Main");
    auto& offMain = second->addComponent<eng::Camera>();
    auto& main = second->addComponent<eng::Camera>();
    eng::ObjectRef templ = engine.createTemplate("Template");
    templ->addComponent<eng::Camera>();
    templ->setTag("MainCamera");
    const struct {
        const char* change;
        std::function<void()> apply;
    } steps[] = {
        {"none tagged", [] {}},
        {"the later one tagged", [&] { second->setTag("MainCamera"); }},
        {"its first camera off: the second counts", [&] { offMain.setEnabled(false); }},
        {"both off", [&] { main.setEnabled(false); }},
        {"the tagged object switched off", [&] { main.setEnabled(true), second->setActive(false); }},
        {"the plain one's parent off: none", [&] { a->setActive(false); }},
        {"both back, the plain one tagged too",
         [&] { a->setActive(true), second->setActive(true), first->setTag("MainCamera"); }},
        {"the plain one moved after the other", [&] { first->setParent(second); }},
        {"a copy of the template, first of all", [&] { engine.spawn(templ, a); }},
        {"the plain camera removed", [&] { engine.destroy(plain), engine.runFrame(); }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        EXPECT_EQ(engine.mainCamera(), walkMainCamera(engine));
    }
}

}  // namespace
