// The win screen's multiplier wheel as the front end draws it: at every frame of
// the sweep, and after the video has stopped the needle, the label in the wedge the
// needle's tip points into is the multiplier the button offers (and, once paid,
// the one the reward shows). Needs the front end linked into the tests.
#ifdef MF_HAVE_FRONTEND

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "engine/ui/ui.h"
#include "frontend/draw/painter_2d.h"
#include "frontend/sprites/sprite_atlas.h"
#include "frontend/support/scene.h"
#include "frontend/text/text_cache.h"
#include "frontend/ui/ui_renderer.h"
#include "game/core/number_format.h"
#include "game/results/kim_spin_control.h"
#include "game/results/win_lose_game.h"

namespace {

using frontend_test::Scene;

// An easy first level won, its panel up with the wheel turning.
const char* const kWon =
    "seed 2\n"
    "prefs-set FirstGame int 1\n"
    "prefs-set Tutorial int 1\n"
    "prefs-set mCoin string 200\n"
    "prefs-set ListContainerPlayer string 1,0,near,3_2,0,near,3_3,0,far,3\n"
    "load SceneGame\n"
    "wait 1\n"
    "press PressFight\n"
    "wait 8\n";

// The wheel's two wedge colours, how near a pixel must be to count as one, and how
// far from the line between two wedges (degrees) their colours blend.
constexpr uint32_t kPurple = 0x7340bfu;
constexpr uint32_t kBlue = 0x4785ebu;
constexpr int kSameColour = 24;
constexpr float kEdgeDegrees = 2.0f;
// Frames watched once the needle has stopped (the scene reloads 1.5 s later).
constexpr int kStoppedFrames = 10;

float angleOf(glm::vec2 d) { return std::atan2(d.x, -d.y); }  // clockwise from up, on screen

float apart(float a, float b) {
    float d = std::fmod(std::abs(a - b), glm::two_pi<float>());
    return std::min(d, glm::two_pi<float>() - d);
}

glm::vec2 centre(const std::array<glm::vec2, 4>& q) { return (q[0] + q[1] + q[2] + q[3]) * 0.25f; }

class Wheel {
public:
    explicit Wheel(Scene& scene)
        : scene_(scene),
          painter_(scene.renderer()),
          atlas_(scene.renderer(), scene.log()),
          text_(scene.renderer(), scene.log()),
          ui_(painter_, atlas_, text_) {
        scene.engine().setScreenSize({static_cast<float>(scene.width()), static_cast<float>(scene.height())});
        eng::SceneObject* panel = scene.object("WinGamePanel");
        result_ = panel != nullptr ? panel->getComponent<game::WinLoseGame>() : nullptr;
        needle_ = scene.object("Kim");
        // The needle and the hub are drawn over the wedges; without them the wedge
        // under the tip shows.
        for (const char* name : {"Kim", "Hub"}) scene.object(name)->getComponent<eng::UiImage>()->setEnabled(false);
        const eng::ObjectRef wheel = needle_->parent();
        for (size_t i = 0; i < wheel->childCount(); ++i) {
            const eng::SceneObject* sector = wheel->child(i).get();
            if (sector->name().find("Piece Holder") == std::string::npos) continue;
            labels_.push_back(sector->child(0).get());
        }
    }

    bool ready() const { return result_ != nullptr && labels_.size() == 8 && text_.available(); }
    const game::WinLoseGame& result() const { return *result_; }

    // Draws the canvas and says which label the needle's tip points at, checking the
    // drawn wedge under the tip is that label's wedge.
    std::string labelUnderTip() {
        scene_.paintOver(0x000000u);
        ui_.draw(scene_.engine());
        const frontend_test::Picture pic = scene_.read();
        const eng::UiRect& rect = *needle_->getComponent<eng::UiRect>();
        const auto corners = rect.screenCorners();
        const glm::vec2 hub = rect.screenPivot();
        const glm::vec2 tip = (corners[0] + corners[1]) * 0.5f;
        const float tipAngle = angleOf(tip - hub);
        const eng::SceneObject* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (const eng::SceneObject* label : labels_) {
            const float a = angleOf(centre(label->getComponent<eng::UiRect>()->screenCorners()) - hub);
            if (apart(a, tipAngle) < best) best = apart(a, tipAngle), nearest = label;
        }
        // Between the hub and the label plates only the wedges are drawn, in two
        // colours; on the line between two wedges the two blend.
        const float radius = 45.0f * scene_.engine().ui().canvasScale();
        auto wedgeAt = [&](float angle) {
            const glm::vec2 p = hub + radius * glm::vec2(std::sin(angle), -std::cos(angle));
            const uint32_t c =
                pic[static_cast<size_t>(p.y) * static_cast<size_t>(scene_.width()) + static_cast<size_t>(p.x)];
            auto distance = [c](uint32_t w) {
                int d = 0;
                for (int shift : {0, 8, 16})
                    d += std::abs(static_cast<int>((c >> shift) & 0xff) - static_cast<int>((w >> shift) & 0xff));
                return d;
            };
            if (distance(kPurple) < kSameColour) return 0;
            if (distance(kBlue) < kSameColour) return 1;
            return -1;  // an edge, or something else drawn there
        };
        const float labelAngle = angleOf(centre(nearest->getComponent<eng::UiRect>()->screenCorners()) - hub);
        const std::string text = nearest->getComponent<eng::UiText>()->text;
        EXPECT_NE(wedgeAt(labelAngle), -1) << text << " stands on no wedge";
        if (const int tipWedge = wedgeAt(tipAngle); tipWedge >= 0) {
            EXPECT_EQ(tipWedge, wedgeAt(labelAngle))
                << "the tip at " << glm::degrees(tipAngle) << " is not in the wedge of " << text;
        } else {
            // On the drawn line between two wedges: that line is half-way between labels.
            EXPECT_GT(glm::degrees(apart(tipAngle, labelAngle)), 22.5f - kEdgeDegrees)
                << "the tip at " << glm::degrees(tipAngle) << " is on no wedge, near " << text;
        }
        return nearest->getComponent<eng::UiText>()->text;
    }

    std::string shown(const char* name) { return scene_.object(name)->getComponent<eng::UiText>()->text; }
    bool stopped() { return needle_->getComponent<game::KimSpinControl>()->isStop; }

private:
    Scene& scene_;
    frontend::Painter2D painter_;
    frontend::SpriteAtlas atlas_;
    frontend::TextCache text_;
    frontend::UiRenderer ui_;
    const game::WinLoseGame* result_ = nullptr;
    eng::SceneObject* needle_ = nullptr;
    std::vector<const eng::SceneObject*> labels_;
};

int64_t multiplierOf(const std::string& label) { return std::stoll(label.substr(1)); }

// The video is asked for after a few more frames each time, so it stops the needle
// at a different turn: six steps of 8.2 degrees reach every spot of a 45 degree wedge.
class MultiplierWheel : public ::testing::TestWithParam<int> {};

TEST_P(MultiplierWheel, TheLabelUnderTheTipIsTheMultiplierOfferedAndPaid) {
    Scene scene(kWon);
    ASSERT_TRUE(scene.ok());
    Wheel wheel(scene);
    if (!wheel.ready()) GTEST_SKIP() << "no win panel with its wheel, or no font";
    const int64_t base = wheel.result().coinGet;
    ASSERT_GT(base, 0);

    // More than a whole turn of the sweep, every frame, and on through the video (the
    // first case; the others only shift where the needle stops).
    const bool sweep = GetParam() == 0;
    for (int frame = 0; frame < 50 + GetParam(); ++frame) {
        scene.engine().runFrame();
        if (!sweep) continue;
        const std::string label = wheel.labelUnderTip();
        ASSERT_EQ(wheel.shown("ValueMulCoin_Txt"), game::FormatNumber(base * multiplierOf(label)))
            << "frame " << frame << ", tip on " << label;
    }
    // The video, watched to the end, freezes the needle and pays the multiplier it rests on.
    scene.run("ads complete\npress PressClampMulCoin_VideoAds\n");
    int stoppedFrames = 0;
    for (int frame = 0; frame < 600 && stoppedFrames < kStoppedFrames; ++frame) {
        scene.engine().runFrame();
        if (!sweep && !wheel.stopped()) continue;
        const std::string label = wheel.labelUnderTip();
        ASSERT_EQ(wheel.shown("ValueMulCoin_Txt"), game::FormatNumber(base * multiplierOf(label)))
            << "frame " << frame << " of the video, tip on " << label;
        if (!wheel.stopped()) continue;
        ++stoppedFrames;
        EXPECT_EQ(wheel.shown("CoinEarned_Txt"), "+" + game::FormatNumber(base * multiplierOf(label)))
            << "stopped on " << label;
    }
    EXPECT_EQ(stoppedFrames, kStoppedFrames) << "the video never stopped the needle";
}

INSTANTIATE_TEST_SUITE_P(StopTurns, MultiplierWheel, ::testing::Range(0, 6));

}  // namespace

#endif  // MF_HAVE_FRONTEND
