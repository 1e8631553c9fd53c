/*
 * Covers copying an object tree from a template with spawn. A template stays out of the running
 * scene: it does not wake and find does not see it, yet its copies are live and already woken when
 * spawn returns. References into the copied tree are redirected to the copy, those leading outside
 * stay as they are, and tables are copied by value. Templates registered under a path remain
 * available after a scene load.
 */
#include <gtest/gtest.h>

#include "engine/support/engine_fixture.h"

namespace {

// A unit-like component with a table, a reference into its own tree and one outside it.
class Unit : public eng::Cloneable<Unit> {
public:
    std::vector<float> hpByLevel{10.0f, 20.0f, 40.0f};
    eng::ObjectRef healthBar;  // a child of the unit
    eng::ObjectRef board;      // outside the unit's tree
    eng::ComponentRef<Unit> self;
    int awakes = 0;

    void awake() override {
        ++awakes;
        // By awake time the whole copied tree and its references are in place.
        sawHealthBarInAwake = healthBar && healthBar->isDescendantOf(object());
    }
    // Names the references a copy may have to redirect. The board is reported too and comes
    // through unchanged, because its target is not in the copied tree.
    void visitRefs(eng::RefVisitor& v) override {
        v.visit(healthBar);
        v.visit(board);
        v.visit(self);
    }
    // Recorded inside awake, because a check made after spawn could not tell when the reference
    // was put in place.
    bool sawHealthBarInAwake = false;
};

using SpawnTest = EngineTest;

TEST_F(SpawnTest, CopyIsDeepLiveNamedAndPointsIntoItsOwnTree) {
    eng::ObjectRef board = engine.createObject("Board");
    eng::ObjectRef templ = engine.createTemplate("PlayerNear_0");
    templ->setTag("Player");
    eng::ObjectRef bar = engine.createObject("HP_Player", templ);
    bar->setLocalPosition({0, 1.5f, 0});
    auto& unit = templ->addComponent<Unit>();
    unit.healthBar = bar;
    unit.board = board;
    unit.self = unit.refAs<Unit>();
    // Gives the template a full frame in which it could wake, so the zero below means something.
    engine.runFrame();
    EXPECT_EQ(unit.awakes, 0) << "templates never wake";
    EXPECT_FALSE(engine.find("PlayerNear_0")) << "templates are not found";
    EXPECT_FALSE(engine.find("HP_Player"));

    eng::ObjectRef a = engine.spawn(templ, glm::vec3(1, 0, 2), glm::quat(1, 0, 0, 0));
    eng::ObjectRef b = engine.spawn(templ);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->name(), "PlayerNear_0(Clone)");
    EXPECT_EQ(a->tag(), "Player");
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_EQ(a->position(), glm::vec3(1, 0, 2));

    Unit* ua = a->getComponent<Unit>();
    Unit* ub = b->getComponent<Unit>();
    ASSERT_TRUE(ua && ub);
    EXPECT_EQ(ua->awakes, 1);
    EXPECT_TRUE(ua->sawHealthBarInAwake);
    EXPECT_EQ(ua->healthBar, a->findChild("HP_Player"));
    // The bar's local offset (0, 1.5, 0) added to the spawn position (1, 0, 2).
    EXPECT_EQ(ua->healthBar->position(), glm::vec3(1, 1.5f, 2));
    EXPECT_EQ(ua->board, board) << "outside references stay";
    EXPECT_EQ(ua->self.get(), ua);

    ua->hpByLevel[0] = 0.5f;  // the spawned unit changes its own copy of the table
    EXPECT_EQ(unit.hpByLevel[0], 10.0f);
    EXPECT_EQ(ub->hpByLevel[0], 10.0f);
}

TEST_F(SpawnTest, ResourcesByPathSurviveLoadsAndMissingOnesLogAnError) {
    engine.registerScene("One", [](eng::Engine&) {});
    eng::ObjectRef fx = engine.createTemplate("EffectExplosion");
    engine.registerResource("Skills/EffectExplosion", fx);
    // Loading after registering shows that the template is not removed by a scene change.
    engine.loadSceneNow("One");
    ASSERT_EQ(engine.loadResource("Skills/EffectExplosion"), fx);
    EXPECT_EQ(engine.spawn(engine.loadResource("Skills/EffectExplosion"))->name(), "EffectExplosion(Clone)");
    EXPECT_FALSE(engine.loadResource("Skills/Nothing"));
    EXPECT_TRUE(log.capturedContains("Skills/Nothing", eng::LogLevel::Error));
}

TEST_F(SpawnTest, InactiveChildStaysInactiveInTheCopy) {
    eng::ObjectRef templ = engine.createTemplate("T");
    eng::ObjectRef effect = engine.createObject("EffectMerge", templ);
    effect->setActive(false);
    eng::ObjectRef copy = engine.spawn(templ);
    eng::ObjectRef copiedEffect = copy->findChild("EffectMerge");
    ASSERT_TRUE(copiedEffect);
    EXPECT_FALSE(copiedEffect->activeSelf());
    // Activating the copy's child must leave the template's child inactive.
    copiedEffect->setActive(true);
    EXPECT_TRUE(copiedEffect->activeInHierarchy());
    EXPECT_FALSE(effect->activeSelf());
}

}  // namespace
