/*
 * Paints the round side button, the settings gear and the sound icon in its on and off forms.
 * findSettingsDesign picks the painter by name and puts it in a SpriteDesign; nothing is drawn
 * until that painter is called. Outlines are larger ink copies painted beneath the shapes.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "frontend/art/sprites/sprite_designs.h"

namespace frontend {

namespace {

const glm::vec4 kInk{0.16f, 0.11f, 0.1f, 1.0f};
const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kSteel{0.86f, 0.9f, 0.96f, 1.0f};
const glm::vec4 kMuteRed{0.92f, 0.26f, 0.22f, 1.0f};

// The main screen's round side button: a dark rim, a darker lip under a lighter
// face, and a gloss across the top, like the square buttons.
void roundButton(SpritePainter& p) {
    using namespace sdf;
    const glm::vec4 face{0.3f, 0.64f, 1.0f, 1.0f}, lip{0.14f, 0.34f, 0.78f, 1.0f};
    p.fill([](glm::vec2 q) { return circle(q, {50, 50}, 48); }, kInk);
    // The lip spans y 7.5 to 95.5 and the face over it 6 to 88, so the lip is hidden at the top
    // and shows 7.5 units at the bottom, like a raised button.
    p.fill([](glm::vec2 q) { return circle(q, {50, 51.5f}, 44); }, lip);
    p.fillGradient([](glm::vec2 q) { return circle(q, {50, 47}, 41); }, glm::mix(face, kWhite, 0.35f), face, 8, 86);
    p.fill([](glm::vec2 q) { return ellipse(q, {50, 24}, {24, 9}); }, {1, 1, 1, 0.28f});
}

// A gear: eight square teeth round a disc, with a hole in the middle.
void gear(SpritePainter& p) {
    using namespace sdf;
    const glm::vec2 c{50, 50};
    std::vector<std::vector<glm::vec2>> teeth;
    for (int i = 0; i < 8; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / 8.0f;
        const glm::vec2 out{std::cos(a), std::sin(a)}, side{-out.y, out.x};
        // Teeth start at radius 26, inside the disc of 31, so no gap opens between them and the
        // disc.
        teeth.push_back({c + out * 26.0f - side * 8.0f, c + out * 42.0f - side * 6.5f, c + out * 42.0f + side * 6.5f,
                         c + out * 26.0f + side * 8.0f});
    }
    auto shape = [c, teeth](glm::vec2 q) {
        float d = circle(q, c, 31);
        for (const auto& t : teeth) d = std::min(d, polygon(q, t) - 1.5f);
        // Taking the maximum with the negated circle cuts the hole. Growing the shape by 4 for the
        // outline also narrows the hole from 12 to 8, which gives it an inner ink edge.
        return std::max(d, -circle(q, c, 12));
    };
    p.fill([&](glm::vec2 q) { return shape(q) - 4.0f; }, kInk);
    p.fillGradient(shape, kWhite, kSteel, 10, 90);
    p.fill([c](glm::vec2 q) { return ring(q, c, 20, 3); }, {0.62f, 0.68f, 0.78f, 1});
}

// A speaker facing right; `on` adds two sound waves, off a red cross.
void speaker(SpritePainter& p, bool on) {
    using namespace sdf;
    const std::vector<glm::vec2> body = {{14, 38}, {30, 38}, {52, 18}, {52, 82}, {30, 62}, {14, 62}};
    p.fill([&](glm::vec2 q) { return polygon(q, body) - 4.0f; }, kInk);
    p.fillGradient([&](glm::vec2 q) { return polygon(q, body); }, kWhite, kSteel, 18, 82);
    if (on) {
        for (const float r : {16.0f, 30.0f}) {
            // Only the arc to the right of the cone, inside a 100-degree wedge.
            auto wave = [r](glm::vec2 q) {
                const glm::vec2 d = q - glm::vec2(52, 50);
                // Negative where the height is below 1.2 times the distance to the right, about 50
                // degrees either way. At (72, 50) it is -24, inside; at (72, 80) it is 30 - 24 =
                // 6, outside.
                const float wedge = std::abs(d.y) - d.x * 1.2f;
                return std::max(ring(q, {52, 50}, r, 6), wedge);
            };
            p.fill([&](glm::vec2 q) { return wave(q) - 3.5f; }, kInk);
            p.fill(wave, kWhite);
        }
        return;
    }
    const glm::vec2 centre{74, 50};
    // Both bars get their ink before either gets its red, or the second bar's ink would cut
    // through the first.
    for (const glm::vec2 arm : {glm::vec2(1, 1), glm::vec2(1, -1)}) {
        const glm::vec2 a = centre - arm * 13.0f, b = centre + arm * 13.0f;
        p.fill([&](glm::vec2 q) { return capsule(q, a, b, 5.5f + 3.5f); }, kInk);
    }
    for (const glm::vec2 arm : {glm::vec2(1, 1), glm::vec2(1, -1)}) {
        const glm::vec2 a = centre - arm * 13.0f, b = centre + arm * 13.0f;
        p.fill([&](glm::vec2 q) { return capsule(q, a, b, 5.5f); }, kMuteRed);
    }
}

}  // namespace

bool findSettingsDesign(std::string_view name, SpriteDesign& out) {
    SpriteDesign d;
    if (name == "button_round") {
        d.paint = roundButton;
    } else if (name == "icon_gear") {
        d.paint = gear;
    } else if (name == "icon_sound_on" || name == "icon_sound_off") {
        const bool on = name == "icon_sound_on";
        d.paint = [on](SpritePainter& p) { speaker(p, on); };
    } else {
        return false;
    }
    // Reached only for a known name, so out keeps its old value when the result is false.
    out = d;
    return true;
}

}  // namespace frontend
