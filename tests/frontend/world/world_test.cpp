// The world as the front end draws it with SDL's software renderer, in process: the
// CPU canvas must leave the pixels SDL's own triangles leave, and the kept ground
// (the environment, the board, its cells) must show every change made to it. Needs
// the front end linked into the tests.
#ifdef MF_HAVE_FRONTEND

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <iterator>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_renderer.h"
#include "frontend/support/scene.h"
#include "frontend/support/scripts.h"

namespace {

using frontend::WorldRenderer;
using frontend_test::differing;
using frontend_test::Picture;
using frontend_test::Scene;

struct Shot {
    const char* name;
    const char* script;
};

class WorldCanvasMatchesSdl : public ::testing::TestWithParam<Shot> {};

TEST_P(WorldCanvasMatchesSdl, SameFrameThroughTheCanvasAndThroughSdlTriangles) {
    Scene scene(GetParam().script);
    ASSERT_TRUE(scene.ok());
    auto canvas = scene.makeWorld(WorldRenderer::Path::Automatic);
    auto sdl = scene.makeWorld(WorldRenderer::Path::SdlGeometry);
    // Twice: the first frame paints the kept backdrop, the second reuses it, and the
    // game moves on between them.
    for (int frame = 0; frame < 2; ++frame) {
        const Picture a = scene.draw(*canvas);
        const Picture b = scene.draw(*sdl);
        EXPECT_EQ(differing(a, b), 0) << GetParam().name << ", frame " << frame;
        scene.engine().runFrame();
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, WorldCanvasMatchesSdl,
                         ::testing::Values(Shot{"board", frontend_test::kBoard},
                                           Shot{"battle", frontend_test::kBattle}),
                         [](const ::testing::TestParamInfo<Shot>& info) { return std::string(info.param.name); });

// A change to something kept, made between two frames of one renderer, and a point
// where it shows (none: it shows all over).
struct Change {
    const char* name;
    std::function<void(Scene&)> make;
    std::function<glm::vec3(Scene&)> where;
};

glm::vec3 cellTop(Scene& s, int column, int row, float v) {
    eng::SceneObject* cell = s.object("Ground (" + std::to_string(column) + "," + std::to_string(row) + ")");
    const eng::ObjectRef ground = cell != nullptr ? cell->findChild("GroundMaterial") : eng::ObjectRef();
    const auto* mesh = ground ? ground->getComponent<eng::MeshRenderer>() : nullptr;
    if (mesh == nullptr) return glm::vec3(0.0f);
    // v runs -1..1 across the tile's depth, negative towards the camera.
    const glm::mat4 tile = ground->localToWorld() * glm::translate(glm::mat4(1.0f), mesh->offset) *
                           glm::scale(glm::mat4(1.0f), mesh->size);
    return glm::vec3(tile * glm::vec4(0.0f, 0.5f, 0.35f * v, 1.0f));
}

int activeEnvironment(Scene& s) {
    for (int e = 0; e < 5; ++e) {
        const eng::SceneObject* o = s.object("Environment_" + std::to_string(e));
        if (o != nullptr && o->activeInHierarchy()) return e;
    }
    return -1;
}

const Change kChanges[] = {
    {"a held drag lights the cell under the hero", [](Scene& s) { s.run("drag-hold 1 0 2 1\n"); },
     // The near side of the lit cell; the lifted hero hangs over its far side.
     [](Scene& s) { return cellTop(s, 2, 1, -1.0f); }},
    {"another environment",
     [](Scene& s) {
         const int now = activeEnvironment(s);
         s.object("Environment_" + std::to_string(now))->setActive(false);
         s.object("Environment_" + std::to_string((now + 2) % 5))->setActive(true);
     },
     // The sky at the top of the screen.
     [](Scene& s) {
         return s.engine().mainCamera()->perspective().screenToWorld({20.0f, 8.0f, 60.0f});
     }},
    {"a cell hidden", [](Scene& s) { s.object("Ground (4,2)")->setActive(false); },
     [](Scene& s) { return cellTop(s, 4, 2, 0.0f); }},
    {"a cell recoloured",
     [](Scene& s) {
         auto* mesh = s.object("Ground (0,2)")->findChild("GroundMaterial")->getComponent<eng::MeshRenderer>();
         mesh->color = glm::vec4(0.2f, 0.3f, 1.0f, 1.0f);
     },
     [](Scene& s) { return cellTop(s, 0, 2, 0.0f); }},
    {"the camera moved",
     [](Scene& s) {
         s.engine().mainCamera()->object().translate({0.4f, 0.0f, 0.0f});
     },
     nullptr},
};

class KeptGround : public ::testing::TestWithParam<size_t> {};

TEST_P(KeptGround, ShowsAChangeMadeBetweenFrames) {
    const Change& change = kChanges[GetParam()];
    Scene scene(frontend_test::kBoard);
    ASSERT_TRUE(scene.ok());
    auto world = scene.makeWorld(WorldRenderer::Path::Automatic);
    const Picture before = scene.draw(*world);
    const uint64_t kept = world->staticVersion();
    change.make(scene);
    const Picture after = scene.draw(*world);
    // The same as a renderer that never saw the frame before.
    EXPECT_EQ(differing(after, scene.drawFresh()), 0) << change.name;
    EXPECT_EQ(differing(after, scene.drawFresh(WorldRenderer::Path::SdlGeometry)), 0) << change.name;
    EXPECT_GT(world->staticVersion(), kept) << change.name;
    if (!change.where) {
        EXPECT_GT(differing(after, before), scene.width() * scene.height() / 10) << change.name;
        return;
    }
    const size_t at = scene.pixel(change.where(scene));
    const size_t w = static_cast<size_t>(scene.width());
    EXPECT_NE(after[at], before[at]) << change.name << ": nothing changed at pixel " << at % w << "," << at / w;
}

INSTANTIATE_TEST_SUITE_P(Changes, KeptGround, ::testing::Range<size_t>(0, std::size(kChanges)),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             std::string name = kChanges[info.param].name;
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

TEST(KeptGround, AFightGoingOnKeepsTheGroundAsItWas) {
    Scene scene(frontend_test::kBattle);
    ASSERT_TRUE(scene.ok());
    auto world = scene.makeWorld(WorldRenderer::Path::Automatic);
    scene.draw(*world);
    const uint64_t kept = world->staticVersion();
    // Heroes and shots move; the board and the environment stay.
    for (int frame = 0; frame < 10; ++frame) {
        scene.engine().runFrame();
        const Picture moving = scene.draw(*world);
        if (frame == 9) {
            EXPECT_EQ(differing(moving, scene.drawFresh()), 0);
        }
    }
    EXPECT_EQ(world->staticVersion(), kept) << "the kept triangles were made again while nothing kept changed";
}

}  // namespace

#endif  // MF_HAVE_FRONTEND
