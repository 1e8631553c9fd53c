#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/support/engine_fixture.h"

namespace {

::testing::AssertionResult near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    if (glm::all(glm::epsilonEqual(a, b, eps))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                                         << ", " << b.z << ")";
}

using TransformTest = EngineTest;

TEST_F(TransformTest, BoardParentPlacesCellsByLocalSpacing) {
    eng::ObjectRef gm = engine.createObject("GameManager");
    gm->setPosition({-2.2f, 0, -4.6f});
    gm->setLocalScale({5.5f, 1, 3.3f});
    eng::ObjectRef cell = engine.createObject("Ground (2,2)", gm);
    cell->setLocalPosition({2 * 0.2f, 0, 2 * 0.33333334f});
    EXPECT_TRUE(near(cell->position(), {0.0f, 0, -2.4f}));
    EXPECT_TRUE(near(gm->inverseTransformPoint(cell->position()), cell->localPosition()));
}

TEST_F(TransformTest, ReparentingKeepsOrDropsTheWorldPlacement) {
    eng::ObjectRef parent = engine.createObject("ParentListPlayer");
    parent->setPosition({1, 2, 3});
    parent->setEulerAngles({0, 90, 0});
    parent->setLocalScale({2, 2, 2});
    eng::ObjectRef hero = engine.createObject("hero");
    hero->setPosition({0, 0.77f, 5});
    hero->setEulerAngles({0, 180, 0});

    hero->setParent(parent, true);
    EXPECT_TRUE(near(hero->position(), {0, 0.77f, 5}));
    EXPECT_TRUE(near(hero->eulerAngles(), {0, 180, 0}));
    EXPECT_TRUE(near(hero->lossyScale(), {1, 1, 1}));

    eng::ObjectRef other = engine.createObject("other");
    other->setLocalPosition({1, 0, 0});
    other->setParent(parent, false);  // local values kept, so the world placement moves
    EXPECT_TRUE(near(other->localPosition(), {1, 0, 0}));
    // Yaw 90 turns local +x into world -z; scale 2 doubles it.
    EXPECT_TRUE(near(other->position(), {1, 2, 1}));

    hero->setParent({}, true);
    EXPECT_TRUE(near(hero->position(), {0, 0.77f, 5}));
    EXPECT_EQ(engine.roots().back(), hero);
}

TEST_F(TransformTest, EulerAnglesInDegreesRoundTripAndTurnForward) {
    struct Case {
        glm::vec3 euler;
        glm::vec3 forward;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}},
        {{0, 90, 0}, {1, 0, 0}},
        {{0, 180, 0}, {0, 0, -1}},
        {{0, 270, 0}, {-1, 0, 0}},
        {{30, 0, 0}, {0, -0.5f, 0.8660254f}},
        {{20, 45, 10}, {}},
    };
    eng::ObjectRef o = engine.createObject("o");
    for (const Case& c : cases) {
        o->setEulerAngles(c.euler);
        EXPECT_TRUE(near(o->eulerAngles(), c.euler, 1e-3f)) << c.euler.x << "," << c.euler.y << "," << c.euler.z;
        if (glm::length(c.forward) > 0) {
            EXPECT_TRUE(near(o->forward(), c.forward));
        }
    }
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTargetWithYUp) {
    eng::ObjectRef o = engine.createObject("archer");
    o->setPosition({1, 0.77f, -3});
    o->lookAt({4, 0.77f, 1});
    EXPECT_TRUE(near(o->forward(), glm::normalize(glm::vec3(3, 0, 4))));
    EXPECT_TRUE(near(o->up(), {0, 1, 0}));
    const glm::quat before = o->rotation();
    o->lookAt(o->position());  // a target at the same spot changes nothing
    EXPECT_TRUE(near(o->forward(), before * glm::vec3(0, 0, 1)));
    o->lookAt({1, 5, -3});  // straight up: still a valid rotation
    EXPECT_TRUE(near(o->forward(), {0, 1, 0}));
}

// Aiming again with the same inputs reuses the last result; any input that changed
// must give a fresh one, computed exactly as the first time.
TEST_F(TransformTest, RepeatedAimsFollowEveryInput) {
    using O = eng::SceneObject;
    eng::ObjectRef parent = engine.createObject("ParentListPlayer");
    parent->setEulerAngles({0, 30, 0});
    eng::ObjectRef unit = engine.createObject("unit", parent);
    unit->setPosition({1, 0.77f, -3});
    eng::ObjectRef bar = engine.createObject("bar", unit);
    const glm::quat upright(1, 0, 0, 0);
    const glm::vec3 target(4, 0.77f, 1);

    struct Step {
        const char* what;
        void (*change)(O& parent, O& unit);
        glm::vec3 up;
    };
    const Step steps[] = {
        {"first aim", [](O&, O&) {}, {0, 1, 0}},
        {"same again", [](O&, O&) {}, {0, 1, 0}},
        {"parent turned",
         [](O& p, O&) {
             p.setEulerAngles({0, 75, 0});
         },
         {0, 1, 0}},
        {"unit moved",
         [](O&, O& u) {
             u.translate({0.5f, 0, 0.25f});
         },
         {0, 1, 0}},
        {"other up", [](O&, O&) {}, {1, 0.2f, 0}},
        {"unit turned away",
         [](O&, O& u) {
             u.setEulerAngles({0, 200, 0});
         },
         {1, 0.2f, 0}},
    };
    for (const Step& step : steps) {
        step.change(*parent.get(), *unit.get());
        unit->lookAt(target, step.up);
        const glm::vec3 forward = glm::normalize(target - unit->position());
        EXPECT_TRUE(near(unit->forward(), forward)) << step.what;
        // Up is the asked-for up with its forward part taken out.
        EXPECT_TRUE(near(unit->up(), glm::normalize(step.up - forward * glm::dot(step.up, forward)))) << step.what;
        bar->setRotation(upright);
        // Bit for bit what the rotation under the unit has to be.
        EXPECT_EQ(bar->localRotation(), glm::normalize(glm::inverse(unit->rotation()) * upright)) << step.what;
    }
}

// Looking straight along up keeps the current right-hand side, so it depends on the
// rotation before the call and must not be answered from the last result.
TEST_F(TransformTest, LookingAlongUpStartsFromTheCurrentRotation) {
    eng::ObjectRef o = engine.createObject("o");
    for (float yaw : {0.0f, 90.0f, 90.0f, 45.0f}) {
        o->setEulerAngles({0, yaw, 0});
        const glm::vec3 right = o->right();
        o->lookAt(o->position() + glm::vec3(0, 2, 0));
        EXPECT_TRUE(near(o->forward(), {0, 1, 0})) << yaw;
        EXPECT_TRUE(near(o->right(), right)) << yaw;
    }
}

// Placing by world position goes through the parent's inverse, which is kept until the
// parent's world transform is recomputed: every kind of parent change must show.
TEST_F(TransformTest, PlacingByWorldPositionFollowsEveryParentChange) {
    eng::ObjectRef root = engine.createObject("root");
    eng::ObjectRef parent = engine.createObject("ParentListPlayer", root);
    eng::ObjectRef unit = engine.createObject("unit", parent);
    const glm::vec3 spot(1, 0.77f, -3);
    struct Step {
        const char* what;
        void (*change)(eng::SceneObject& root, eng::SceneObject& parent);
    };
    const Step steps[] = {
        {"first placement", [](eng::SceneObject&, eng::SceneObject&) {}},
        {"parent moved",
         [](eng::SceneObject&, eng::SceneObject& p) {
             p.setLocalPosition({2, 0, 1});
         }},
        {"parent turned",
         [](eng::SceneObject&, eng::SceneObject& p) {
             p.setEulerAngles({0, 90, 0});
         }},
        {"parent scaled",
         [](eng::SceneObject&, eng::SceneObject& p) {
             p.setLocalScale({2, 1, 0.5f});
         }},
        {"grandparent moved",
         [](eng::SceneObject& r, eng::SceneObject&) {
             r.setLocalPosition({-4, 1, 0});
         }},
    };
    for (const Step& step : steps) {
        step.change(*root.get(), *parent.get());
        unit->setPosition(spot);
        EXPECT_TRUE(near(unit->position(), spot)) << step.what;
        EXPECT_TRUE(near(parent->inverseTransformPoint(spot), unit->localPosition())) << step.what;
        EXPECT_EQ(parent->worldToLocal(), glm::inverse(parent->localToWorld())) << step.what;
    }
}

// A position read while the world values wait to be recomputed is bit for bit the one
// the recomputed world matrix holds, whatever moved last.
TEST_F(TransformTest, PositionReadBeforeTheRefreshMatchesTheRefreshedMatrix) {
    using O = eng::SceneObject;
    eng::ObjectRef root = engine.createObject("root");
    root->setPosition({0.3f, -1.7f, 2.9f});
    root->setEulerAngles({10, 33, -5});
    root->setLocalScale({1.5f, 0.7f, 2.25f});
    eng::ObjectRef parent = engine.createObject("ParentListPlayer", root);
    eng::ObjectRef unit = engine.createObject("unit", parent);
    unit->setLocalPosition({0.1f, 0.77f, -3.3f});
    struct Step {
        const char* what;
        void (*change)(O& root, O& parent, O& unit);
    };
    const Step steps[] = {
        {"unit turned",
         [](O&, O&, O& u) {
             u.setEulerAngles({0, 71, 0});
         }},
        {"unit stepped",
         [](O&, O&, O& u) {
             u.translate({0.3f, 0, -0.2f});
         }},
        {"parent moved",
         [](O&, O& p, O&) {
             p.setLocalPosition({2, 0, 1});
         }},
        {"parent turned",
         [](O&, O& p, O&) {
             p.setEulerAngles({0, 90, 0});
         }},
        {"root scaled",
         [](O& r, O&, O&) {
             r.setLocalScale({3, 1, 1});
         }},
    };
    for (const Step& step : steps) {
        step.change(*root.get(), *parent.get(), *unit.get());
        const glm::vec3 early = unit->position();
        EXPECT_EQ(early, glm::vec3(unit->localToWorld()[3])) << step.what;
        EXPECT_EQ(early, unit->position()) << step.what;
    }
}

// A move stops marking at a child none of whose world values were worked out since
// the last move. Whatever was read before, at whatever depth, every node must show
// the move: compared with a twin tree given the same move and read only after it.
TEST_F(TransformTest, AMoveReachesEveryDescendantReadSinceTheLastMove) {
    struct Tree {
        std::vector<eng::ObjectRef> nodes;  // unit, bar, fill, model, hand, weapon
    };
    auto build = [&](const char* name) {
        Tree t;
        eng::ObjectRef unit = engine.createObject(name);
        eng::ObjectRef bar = engine.createObject("bar", unit);
        eng::ObjectRef fill = engine.createObject("fill", bar);
        eng::ObjectRef model = engine.createObject("model", unit);
        eng::ObjectRef hand = engine.createObject("hand", model);
        eng::ObjectRef weapon = engine.createObject("weapon", hand);
        t.nodes = {unit, bar, fill, model, hand, weapon};
        for (size_t k = 1; k < t.nodes.size(); ++k) {
            t.nodes[k]->setLocalPosition({0.1f * float(k), 0.5f, -0.2f * float(k)});
            t.nodes[k]->setLocalEulerAngles({0, 15.0f * float(k), 0});
        }
        return t;
    };
    struct Step {
        const char* what;
        std::vector<size_t> read;  // nodes read before the move
        size_t moved;
        glm::vec3 to;
    };
    const Step steps[] = {
        {"weapon read, unit moved", {5}, 0, {1, 0, 2}},
        {"nothing read, unit moved", {}, 0, {2, 0, 2}},
        {"fill read, model moved", {2}, 3, {0, 1, 0}},
        {"hand and fill read, unit moved", {4, 2}, 0, {-1, 0, 3}},
        {"unit only read, hand moved", {0}, 4, {0.3f, 0, 0.3f}},
        {"all read, unit moved", {0, 1, 2, 3, 4, 5}, 0, {4, 0, -1}},
        {"weapon read, model moved", {5}, 3, {0, -1, 1}},
    };
    for (const Step& step : steps) {
        Tree tree = build("unit");
        for (size_t k : step.read) (void)tree.nodes[k]->position();
        for (size_t k : step.read) (void)tree.nodes[k]->localToWorld();
        tree.nodes[step.moved]->setLocalPosition(step.to);
        tree.nodes[step.moved]->setLocalEulerAngles(step.to * 10.0f);
        Tree twin = build("twin");
        twin.nodes[step.moved]->setLocalPosition(step.to);
        twin.nodes[step.moved]->setLocalEulerAngles(step.to * 10.0f);
        for (size_t k = 0; k < tree.nodes.size(); ++k) {
            EXPECT_EQ(tree.nodes[k]->localToWorld(), twin.nodes[k]->localToWorld()) << step.what << ", node " << k;
            EXPECT_EQ(tree.nodes[k]->rotation(), twin.nodes[k]->rotation()) << step.what << ", node " << k;
        }
    }
}

// A child keeps its local matrix while only its parent moves. Each way of changing
// the child's own values must be seen at its next read: compared with a twin given
// the same steps and read only at the end.
TEST_F(TransformTest, AChildsOwnChangeIsSeenAfterItsParentMovedAlone) {
    using O = eng::SceneObject;
    struct Change {
        const char* what;
        void (*apply)(O& child);
    };
    const Change changes[] = {
        {"local position",
         [](O& c) {
             c.setLocalPosition({0.4f, -0.2f, 1.1f});
         }},
        {"local rotation",
         [](O& c) {
             c.setLocalEulerAngles({5, 40, 0});
         }},
        {"local scale",
         [](O& c) {
             c.setLocalScale({2, 0.5f, 1});
         }},
        {"world rotation",
         [](O& c) {
             c.setRotation(eng::eulerToQuat({0, 75, 0}));
         }},
        {"world position",
         [](O& c) {
             c.setPosition({3, 1, -2});
         }},
    };
    auto build = [&](const char* name) {
        eng::ObjectRef parent = engine.createObject(name);
        parent->setEulerAngles({0, 30, 0});
        parent->setLocalScale({1.5f, 1, 1.5f});
        eng::ObjectRef child = engine.createObject("child", parent);
        child->setLocalPosition({0.1f, 0.77f, -3.3f});
        child->setLocalEulerAngles({0, 15, 0});
        return std::pair{parent, child};
    };
    for (const Change& change : changes) {
        auto [parent, child] = build("parent");
        auto [twinParent, twinChild] = build("twin");
        (void)child->localToWorld();
        parent->setLocalPosition({1, 0, 2});
        twinParent->setLocalPosition({1, 0, 2});
        (void)child->localToWorld();  // the parent moved alone: the local matrix is reused
        change.apply(*child.get());
        change.apply(*twinChild.get());
        parent->setLocalPosition({-2, 0, 1});
        twinParent->setLocalPosition({-2, 0, 1});
        EXPECT_EQ(child->localToWorld(), twinChild->localToWorld()) << change.what;
        EXPECT_EQ(child->rotation(), twinChild->rotation()) << change.what;
        EXPECT_EQ(child->lossyScale(), twinChild->lossyScale()) << change.what;
    }
}

// A child read under one parent, moved to another and read there, follows the new
// parent's moves, and the old one's again once it is back.
TEST_F(TransformTest, AMovedChildFollowsItsNewParent) {
    eng::ObjectRef a = engine.createObject("a");
    eng::ObjectRef b = engine.createObject("b");
    b->setLocalPosition({10, 0, 0});
    eng::ObjectRef c = engine.createObject("c", a);
    c->setLocalPosition({1, 0, 0});
    EXPECT_EQ(c->position(), glm::vec3(1, 0, 0));
    (void)c->localToWorld();

    c->setParent(b, false);
    EXPECT_EQ(c->position(), glm::vec3(11, 0, 0));
    (void)c->localToWorld();
    b->setLocalPosition({20, 0, 0});
    EXPECT_EQ(c->position(), glm::vec3(21, 0, 0));
    EXPECT_EQ(glm::vec3(c->localToWorld()[3]), glm::vec3(21, 0, 0));

    c->setParent(a, false);
    (void)c->localToWorld();
    a->setLocalPosition({0, 5, 0});
    EXPECT_EQ(glm::vec3(c->localToWorld()[3]), glm::vec3(1, 5, 0));
    b->setLocalPosition({30, 0, 0});  // the old parent's move leaves it where it is
    EXPECT_EQ(glm::vec3(c->localToWorld()[3]), glm::vec3(1, 5, 0));
}

TEST_F(TransformTest, ParentingCannotMakeACycle) {
    eng::ObjectRef a = engine.createObject("a");
    eng::ObjectRef b = engine.createObject("b", a);
    a->setParent(b);
    EXPECT_FALSE(a->parent());
    EXPECT_EQ(b->parent(), a);
}

}  // namespace
