// The main screen's header as the front end draws it: the coin counter and the
// level title, at the widest values they can take, measured with the real font.
// Needs the front end linked into the tests.
#ifdef MF_HAVE_FRONTEND

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/ui/ui.h"
#include "frontend/draw/painter_2d.h"
#include "frontend/sprites/sprite_atlas.h"
#include "frontend/support/scene.h"
#include "frontend/support/scripts.h"
#include "frontend/text/text_cache.h"
#include "frontend/ui/ui_renderer.h"
#include "game/core/number_format.h"

namespace {

using frontend_test::Scene;

bool intersect(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool inside(const eng::Rect& inner, const eng::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

std::string show(const eng::Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
           std::to_string(r.height) + ")";
}

// The header of one game scene, drawn through the UI renderer's own text placement.
class Header {
public:
    Header(Scene& scene)
        : scene_(scene),
          painter_(scene.renderer()),
          atlas_(scene.renderer(), scene.log()),
          text_(scene.renderer(), scene.log()),
          ui_(painter_, atlas_, text_) {
        scene.engine().setScreenSize({static_cast<float>(scene.width()), static_cast<float>(scene.height())});
    }

    bool fontFound() const { return text_.available(); }

    eng::UiText& text(const std::string& name) {
        eng::SceneObject* o = scene_.object(name);
        EXPECT_NE(o, nullptr) << name;
        return *o->getComponent<eng::UiText>();
    }
    eng::Rect rect(const std::string& name) { return scene_.object(name)->getComponent<eng::UiRect>()->screenRect(); }

    // The drawn box of a text element's letters.
    std::optional<eng::Rect> textBox(const std::string& name) {
        const eng::SceneObject* o = scene_.object(name);
        const eng::UiRect* r = o->getComponent<eng::UiRect>();
        const eng::UiText* t = o->getComponent<eng::UiText>();
        const eng::Rect screen = r->screenRect();
        const auto placed = ui_.placeText(screen, frontend::Turn::onto(screen, r->screenCorners()), *t, t->color,
                                          scene_.engine().ui().canvasScale());
        if (!placed) return std::nullopt;
        return placed->box;
    }

private:
    Scene& scene_;
    frontend::Painter2D painter_;
    frontend::SpriteAtlas atlas_;
    frontend::TextCache text_;
    frontend::UiRenderer ui_;
};

struct Screen {
    int width;
    int height;
};

TEST(HeaderLayout, CounterAndTitleNeverMeetAtTheirWidestValues) {
    const std::string widestCoins = game::FormatNumber(std::numeric_limits<int64_t>::max());
    ASSERT_EQ(widestCoins, "9223.37Q");
    // The phone's size, a taller phone and a large one (fonts round to whole pixels
    // differently at each scale).
    for (const Screen s : {Screen{540, 960}, Screen{540, 1170}, Screen{1080, 1920}}) {
        Scene scene(frontend_test::kBoard, s.width, s.height);
        ASSERT_TRUE(scene.ok());
        Header header(scene);
        if (!header.fontFound()) GTEST_SKIP() << "no DejaVu font installed";
        const eng::Rect screen{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
        const eng::Rect setting = header.rect("PressSetting");
        for (const char* title : {"LEVEL 99999", "BONUS LEVEL", "LEVEL 1"}) {
            SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height) + ", " + title);
            header.text("Coin_Txt").text = widestCoins;
            header.text("Level_Txt").text = title;
            const std::optional<eng::Rect> coins = header.textBox("Coin_Txt");
            const std::optional<eng::Rect> level = header.textBox("Level_Txt");
            ASSERT_TRUE(coins && level);
            EXPECT_FALSE(intersect(*coins, *level)) << show(*coins) << " meets " << show(*level);
            EXPECT_TRUE(inside(*coins, header.rect("CoinBox"))) << show(*coins) << " spills out of its pill";
            EXPECT_TRUE(inside(*level, screen)) << show(*level);
            EXPECT_FALSE(intersect(*level, setting)) << show(*level) << " runs under the settings button";
            // One line, at least two thirds of its size: still the title, not small print.
            EXPECT_LE(level->height, header.rect("Level_Txt").height * 1.25f) << show(*level);
            EXPECT_GE(level->height, header.text("Level_Txt").fontSize * scene.engine().ui().canvasScale() * 0.66f);
        }
    }
}

}  // namespace

#endif  // MF_HAVE_FRONTEND
