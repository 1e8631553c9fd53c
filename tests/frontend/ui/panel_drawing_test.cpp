// Full-screen panels as the front end draws them on SDL's software renderer, with the
// painter drawing the dim, the windows, pictures and texts on the CPU, against the
// same frame drawn by SDL alone: every pixel the same, but for the turned wheel and
// its prizes, where a pixel may take a neighbouring texel. Needs the front end linked
// into the tests.
#ifdef MF_HAVE_FRONTEND

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/ui.h"
#include "frontend/draw/painter_2d.h"
#include "frontend/raster/soft_target.h"
#include "frontend/sprites/sprite_atlas.h"
#include "frontend/support/scene.h"
#include "frontend/text/text_cache.h"
#include "frontend/ui/ui_renderer.h"
#include "frontend/world/world_renderer.h"

namespace {

using frontend_test::Picture;
using frontend_test::Scene;

const char* const kStart =
    "seed 3\n"
    "prefs-set FirstGame int 1\n"
    "prefs-set Tutorial int 1\n"
    "prefs-set mCoin string 1200\n"
    "prefs-set NumberTurnSpin int 1\n"
    "prefs-set ListContainerPlayer string 2,0,near,1_1,0,far,0\n"
    "load SceneGame\n"
    "wait 1\n";

// A frame of the scene drawn by one painter (world, then the canvas), twice over so
// the second is drawn from what the first kept.
Picture drawFrame(Scene& scene, bool cpu) {
    frontend::Painter2D painter(scene.renderer());
    painter.setCpuDrawing(cpu);
    frontend::SpriteAtlas atlas(scene.renderer(), scene.log());
    frontend::TextCache text(scene.renderer(), scene.log());
    frontend::UiRenderer ui(painter, atlas, text);
    frontend::WorldRenderer world(scene.renderer(), scene.log());
    Picture pic;
    for (int i = 0; i < 2; ++i) {
        pic = scene.draw(world);
        ui.draw(scene.engine());
        pic = scene.read();
    }
    return pic;
}

// The screen box of an object's turned corners and its children's, a pixel wider.
eng::Rect turnedBox(eng::SceneObject& o) {
    glm::vec2 lo(1e9f), hi(-1e9f);
    auto add = [&](eng::SceneObject& each) {
        if (const auto* r = each.getComponent<eng::UiRect>()) {
            for (const glm::vec2& c : r->screenCorners()) {
                lo = glm::min(lo, c);
                hi = glm::max(hi, c);
            }
        }
    };
    add(o);
    for (const auto& child : o.children()) {
        add(*child.get());
        for (const auto& grandchild : child->children()) add(*grandchild.get());
    }
    return {lo.x - 1, lo.y - 1, hi.x - lo.x + 2, hi.y - lo.y + 2};
}

struct PanelCase {
    const char* name;
    const char* script;
    const char* turned;  // the turned element, whose box may differ; null: none
};

TEST(PanelDrawing, CpuDrawnFrameIsSdlsOwnButForTurnedPictures) {
    const PanelCase table[] = {
        {"main screen", "", nullptr},
        {"lucky spin, turning", "press PressSpinLucky\nframes 2\npress TurnWheel\nwait 2.3\n", "Circle"},
        {"spin prize", "press PressSpinLucky\nframes 2\npress TurnWheel\nwait 7\n", nullptr},
        {"settings", "press PressSetting\nframes 2\n", nullptr},
        {"daily gift", "press PressDailyGift\nframes 2\n", nullptr},
    };
    for (const PanelCase& c : table) {
        Scene scene(std::string(kStart) + c.script);
        ASSERT_TRUE(scene.ok());
        scene.engine().setScreenSize({static_cast<float>(scene.width()), static_cast<float>(scene.height())});
        ASSERT_TRUE(frontend::softTarget(scene.renderer(), nullptr).has_value())
            << "the renderer's picture is out of the CPU's reach: nothing here would be tested";
        const Picture sdl = drawFrame(scene, false);
        const Picture cpu = drawFrame(scene, true);
        eng::Rect box{0, 0, 0, 0};
        if (c.turned != nullptr) {
            eng::SceneObject* turned = scene.object(c.turned);
            ASSERT_NE(turned, nullptr) << c.name;
            box = turnedBox(*turned);
        }
        int outside = 0, inside = 0, boxed = 0;
        for (int y = 0; y < scene.height(); ++y) {
            for (int x = 0; x < scene.width(); ++x) {
                const size_t i = static_cast<size_t>(y) * static_cast<size_t>(scene.width()) + static_cast<size_t>(x);
                const bool inBox = x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
                boxed += inBox ? 1 : 0;
                if (cpu[i] != sdl[i]) ++(inBox ? inside : outside);
            }
        }
        EXPECT_EQ(outside, 0) << c.name;
        // Along the edges of letters, coins and rim: a small part of the wheel.
        EXPECT_LE(inside, boxed / 10) << c.name;
    }
}

}  // namespace

#endif  // MF_HAVE_FRONTEND
