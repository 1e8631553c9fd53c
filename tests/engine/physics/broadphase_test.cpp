#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/log/log.h"
#include "engine/physics/body.h"
#include "engine/physics/bounds_rows.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sphere_collider.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

eng::Bounds cube(float x, float y, float z, float edge = 1.0f) { return eng::Bounds{{x, y, z}, {x + edge, y + edge, z + edge}}; }

// Every lane of a block test gives what Bounds::intersects gives for that pair, at
// the edges where a wrong comparison would show: faces that just touch, one step
// apart, signed zeros, infinite and NaN coordinates. Eleven volumes leave the last
// block part empty; its empty lanes touch nothing.
TEST(PhysicsBoundsRows, EveryLaneAgreesWithThePlainTest) {
    const float justPast = std::nextafter(1.0f, 2.0f);
    const std::vector<eng::Bounds> list = {
        cube(0, 0, 0),
        cube(1, 0, 0),         // touches the first on x
        cube(justPast, 0, 0),  // one step beyond it
        cube(0, 0, -1),        // touches on z
        cube(0, -1, 0),        // touches on y
        eng::Bounds{{-0.0f, -0.0f, -0.0f}, {0.0f, 0.0f, 0.0f}},
        eng::Bounds{{-kInf, -kInf, -kInf}, {kInf, kInf, kInf}},
        eng::Bounds{{kNaN, 0, 0}, {1, 1, 1}},
        eng::Bounds{{0, 0, 0}, {1, kNaN, 1}},
        cube(0.25f, 0.25f, 0.25f, 0.5f),  // inside the first
        cube(5, 5, 5),
    };
    eng::BoundsRows rows;
    rows.reserve(list.size());
    // Whatever the rows held before must not show past the end.
    for (size_t k = 0; k < 12; ++k) rows.set(k, cube(0, 0, 0));
    for (size_t k = 0; k < list.size(); ++k) rows.set(k, list[k]);
    rows.end(list.size());

    constexpr size_t n = eng::BoundsRows::kLanes;
    for (size_t i = 0; i < list.size(); ++i) {
        const eng::BoundsRows::Probe probe = rows.probe(i);
        for (size_t block = 0; block * n < list.size(); ++block) {
            const unsigned lanes = rows.touching(probe, block);
            for (size_t l = 0; l < n; ++l) {
                const size_t k = block * n + l;
                const bool expected = k < list.size() && list[i].intersects(list[k]);
                EXPECT_EQ((lanes >> l & 1u) != 0, expected) << "volume " << i << " against " << k;
            }
        }
    }
}

// Counts overlaps as its volume hears them begin and end.
class PairBook : public eng::Cloneable<PairBook> {
public:
    explicit PairBook(std::set<std::pair<const eng::Collider*, const eng::Collider*>>* open = nullptr) : open_(open) {}
    void onTriggerEnter(eng::Collider& other) override { open_->insert({own(), &other}); }
    void onTriggerExit(eng::Collider& other) override { open_->erase({own(), &other}); }
    void onContactEnter(eng::Collider& other) override { open_->insert({own(), &other}); }
    void onContactExit(eng::Collider& other) override { open_->erase({own(), &other}); }

private:
    const eng::Collider* own() const { return getComponent<eng::Collider>(); }
    std::set<std::pair<const eng::Collider*, const eng::Collider*>>* open_;
};

// Many volumes, some standing and some moving each step, so both groups of the
// pair search span several blocks and the moving ones meet each other from every
// place in a block. After each step the world's pairs are exactly those the plain
// test over every two volumes finds.
TEST(PhysicsBoundsRows, ThePairSearchFindsExactlyThePlainPairs) {
    std::set<std::pair<const eng::Collider*, const eng::Collider*>> heard;  // outlives the engine's last Exits
    eng::Log log;
    log.setEchoToStderr(false);
    eng::Engine engine(eng::EngineConfig{}, log);
    eng::Random random(11);
    std::vector<eng::SceneObject*> movers;
    std::vector<const eng::Collider*> volumes;
    for (int k = 0; k < 23; ++k) {
        eng::SceneObject& o = *engine.createObject("V" + std::to_string(k)).get();
        o.setPosition({random.rangeFloat(-4, 4), random.rangeFloat(-1, 1), random.rangeFloat(-4, 4)});
        o.addComponent<PairBook>(&heard);
        eng::Collider* c = nullptr;
        if (k % 3 == 0) {
            auto& b = o.addComponent<eng::BoxCollider>();
            b.size = glm::vec3(random.rangeFloat(0.5f, 2.0f));
            c = &b;
        } else {
            auto& s = o.addComponent<eng::SphereCollider>();
            s.radius = random.rangeFloat(0.3f, 1.0f);
            c = &s;
        }
        c->isTrigger = k % 4 == 1;
        if (k % 5 != 2) o.addComponent<eng::Body>();
        if (k % 2 == 1) movers.push_back(&o);
        volumes.push_back(c);
    }

    int meetings = 0;
    for (int step = 0; step < 40; ++step) {
        for (eng::SceneObject* m : movers) {
            if (random.rangeInt(0, 3) == 0) continue;  // stands still this step
            m->translate({random.rangeFloat(-0.6f, 0.6f), 0.0f, random.rangeFloat(-0.6f, 0.6f)});
        }
        engine.physics().step(1.0 / 60.0);
        std::set<std::pair<const eng::Collider*, const eng::Collider*>> plain;
        for (const eng::Collider* a : volumes) {
            for (const eng::Collider* b : volumes) {
                const eng::Body* ba = engine.physics().bodyOf(*a);
                const eng::Body* bb = engine.physics().bodyOf(*b);
                if (a == b || ba == bb) continue;
                if (eng::overlaps(a->worldVolume().shape, b->worldVolume().shape)) plain.insert({a, b});
            }
        }
        ASSERT_EQ(heard, plain) << "step " << step;
        ASSERT_EQ(engine.physics().overlappingPairCount() * 2, plain.size()) << "step " << step;
        meetings += static_cast<int>(plain.size());
    }
    EXPECT_GT(meetings, 200) << "the volumes meet often enough to show a missed pair";
}

// Volumes come and go, switch off and on, their objects are hidden and shown, move
// under another object and back (which changes the tree, and so what is known of the
// bodies) and shift their centre, a few each step, while others stand. What a step keeps of a volume that did not
// change must never hide one of these: after each frame the pairs heard are exactly those the plain test finds between
// the volumes taking part now.
TEST(PhysicsBoundsRows, ThePairSearchKeepsUpWithVolumesComingGoingAndMoving) {
    using Book = std::set<std::pair<const eng::Collider*, const eng::Collider*>>;
    Book heard;
    eng::Log log;
    log.setEchoToStderr(false);
    eng::Engine engine(eng::EngineConfig{}, log);
    eng::Random random(5);
    std::vector<eng::ObjectRef> objects;
    auto make = [&] {
        eng::SceneObject& o = *engine.createObject("V" + std::to_string(objects.size())).get();
        o.setPosition({random.rangeFloat(-3, 3), random.rangeFloat(-1, 1), random.rangeFloat(-3, 3)});
        o.addComponent<PairBook>(&heard);
        eng::Collider* c = nullptr;
        if (random.rangeInt(0, 2) == 0) {
            c = &o.addComponent<eng::BoxCollider>();
            static_cast<eng::BoxCollider*>(c)->size = glm::vec3(random.rangeFloat(0.5f, 1.5f));
        } else {
            c = &o.addComponent<eng::SphereCollider>();
            static_cast<eng::SphereCollider*>(c)->radius = random.rangeFloat(0.3f, 0.9f);
        }
        c->isTrigger = random.rangeInt(0, 3) == 0;
        if (random.rangeInt(0, 3) != 0) o.addComponent<eng::Body>();
        objects.push_back(o.ref());
    };
    for (int k = 0; k < 18; ++k) make();
    auto pick = [&]() -> eng::SceneObject* {
        eng::SceneObject* o =
            objects[static_cast<size_t>(random.rangeInt(0, static_cast<int>(objects.size()) - 1))].get();
        return o;
    };

    int changes = 0;
    int meetings = 0;
    for (int frame = 0; frame < 150; ++frame) {
        std::string done;  // what this frame changed, for the failure message
        for (int n = random.rangeInt(1, 4); n > 0; --n) {
            eng::SceneObject* o = pick();
            if (o == nullptr) continue;
            eng::Collider* c = o->getComponent<eng::Collider>();
            const int change = random.rangeInt(0, 7);
            done += " " + o->name() + ":" + std::to_string(change);
            switch (change) {
                case 0:
                    make();
                    break;
                case 1:
                    engine.destroy(o->ref());
                    break;
                case 2:
                    c->setEnabled(!c->enabled());
                    break;
                case 3:
                    o->setActive(!o->activeSelf());
                    break;
                case 4: {
                    eng::SceneObject* parent = pick();
                    // Only an object with a body of its own moves under another, so no
                    // volume's events also go to an ancestor's book.
                    const bool own = o->getComponent<eng::Body>() != nullptr;
                    if (own && parent != nullptr && parent != o && !parent->isDescendantOf(*o))
                        o->setParent(parent->ref());
                    break;
                }
                case 5:
                    o->setParent(eng::ObjectRef());
                    break;
                case 6:
                    c->center = glm::vec3(random.rangeFloat(-0.5f, 0.5f), 0, 0);
                    break;
                default:
                    o->translate({random.rangeFloat(-0.8f, 0.8f), 0, random.rangeFloat(-0.8f, 0.8f)});
                    break;
            }
            ++changes;
        }
        engine.runFrame();  // the step, then the removals (children go with their parent)
        std::vector<const eng::Collider*> existing;
        std::vector<const eng::Collider*> live;
        for (const eng::ObjectRef& ref : objects) {
            if (const eng::SceneObject* o = ref.get()) {
                const eng::Collider* c = o->getComponent<eng::Collider>();
                existing.push_back(c);
                if (c->participates()) live.push_back(c);
            }
        }
        // A removed volume's own side hears no Exit: its entries go with it.
        std::erase_if(heard, [&](const auto& p) {
            return std::find(existing.begin(), existing.end(), p.first) == existing.end();
        });

        Book plain;
        for (const eng::Collider* a : live) {
            for (const eng::Collider* b : live) {
                const eng::Body* ba = engine.physics().bodyOf(a->object());
                const eng::Body* bb = engine.physics().bodyOf(b->object());
                if (a == b || ba == bb) continue;
                if (eng::overlaps(a->worldShape(), b->worldShape())) plain.insert({a, b});
            }
        }
        ASSERT_EQ(heard, plain) << "frame " << frame << ", changes" << done;
        meetings += static_cast<int>(plain.size());
    }
    EXPECT_GT(changes, 150);
    EXPECT_GT(meetings, 300) << "the volumes meet often enough to show a missed pair";
}

}  // namespace
