#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "frontend/art/sprites/sprite_designs.h"

namespace frontend {

namespace {

const glm::vec4 kInk{0.16f, 0.11f, 0.1f, 1.0f};
const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kGold{1.0f, 0.8f, 0.22f, 1.0f};
const glm::vec4 kRed{0.92f, 0.22f, 0.2f, 1.0f};

constexpr int kSectors = 12;
const glm::vec2 kCentre{50, 50};

// A point at `radius` from the centre, `degrees` counter-clockwise from the top
// (design space has y down).
glm::vec2 around(float degrees, float radius) {
    const float a = glm::radians(degrees);
    return kCentre + radius * glm::vec2(-std::sin(a), -std::cos(a));
}

// The lucky wheel: twelve light sectors centred every 30 degrees from the top (the
// prizes are written over them by the scene), the top one gold, inside a dark
// rim with lamps between the sectors.
SpriteDesign spinWheel() {
    SpriteDesign d;
    d.paint = [](SpritePainter& p) {
        using namespace sdf;
        p.fill([](glm::vec2 q) { return circle(q, kCentre, 49.5f); }, kInk);
        p.fill([](glm::vec2 q) { return circle(q, kCentre, 47.5f); }, {0.72f, 0.2f, 0.22f, 1});
        const glm::vec4 colours[] = {
            {1.0f, 0.95f, 0.82f, 1}, {0.62f, 0.86f, 1.0f, 1}, {1.0f, 0.76f, 0.5f, 1}, {0.78f, 0.92f, 0.62f, 1}};
        for (int i = 0; i < kSectors; ++i) {
            const float mid = 30.0f * static_cast<float>(i);
            std::vector<glm::vec2> wedge = {kCentre};
            for (int k = 0; k <= 4; ++k) wedge.push_back(around(mid + 15.0f - 7.5f * static_cast<float>(k), 60.0f));
            const glm::vec4 colour = i == 0 ? kGold : colours[i % 4];
            p.fill([&](glm::vec2 q) { return std::max(polygon(q, wedge), circle(q, kCentre, 42.0f)); }, colour);
        }
        // Thin dark lines between the sectors, and a lamp at the rim of each.
        for (int i = 0; i < kSectors; ++i) {
            const float edge = 30.0f * static_cast<float>(i) + 15.0f;
            p.fill([&](glm::vec2 q) { return capsule(q, kCentre, around(edge, 42.0f), 0.45f); },
                   {0.45f, 0.3f, 0.25f, 1});
            p.fill([&](glm::vec2 q) { return circle(q, around(edge, 45.0f), 1.6f); }, {1.0f, 0.96f, 0.7f, 1});
        }
    };
    return d;
}

// The wheel's needle: a red pointer with its point down, onto the top sector.
SpriteDesign spinNeedle() {
    SpriteDesign d;
    d.paint = [](SpritePainter& p) {
        using namespace sdf;
        const std::vector<glm::vec2> arrow = {{14, 30}, {50, 97}, {86, 30}};
        auto body = [&](glm::vec2 q) { return std::min(polygon(q, arrow), circle(q, {50, 30}, 28.0f)); };
        p.outlined(body, kRed, kInk, 3.5f);
        p.fill([](glm::vec2 q) { return circle(q, {50, 30}, 11.0f); }, kGold);
        p.fill([](glm::vec2 q) { return ellipse(q, {40, 18}, {9, 5}); }, {1, 1, 1, 0.45f});
    };
    return d;
}

void hub(SpritePainter& p) {
    using namespace sdf;
    p.fill([](glm::vec2 q) { return circle(q, kCentre, 48.0f); }, kInk);
    p.fillGradient([](glm::vec2 q) { return circle(q, kCentre, 42.0f); }, {1.0f, 0.93f, 0.5f, 1}, {0.9f, 0.6f, 0.1f, 1},
                   10, 90);
    const auto s = star(kCentre, 26, 11, 5);
    p.fill([&](glm::vec2 q) { return polygon(q, s); }, kWhite);
}

// The turn count's bubble on the spin button.
void countBubble(SpritePainter& p) {
    using namespace sdf;
    p.fill([](glm::vec2 q) { return circle(q, kCentre, 48.0f); }, kWhite);
    p.fill([](glm::vec2 q) { return circle(q, kCentre, 40.0f); }, kRed);
}

// The main screen's spin button: a small wheel with its needle.
void wheelIcon(SpritePainter& p) {
    using namespace sdf;
    p.fill([](glm::vec2 q) { return circle(q, {50, 54}, 42.0f); }, kInk);
    const glm::vec4 colours[] = {kGold, {0.3f, 0.7f, 1.0f, 1}, {1.0f, 0.5f, 0.3f, 1}, {0.5f, 0.85f, 0.4f, 1}};
    for (int i = 0; i < 8; ++i) {
        const float a0 = glm::two_pi<float>() * static_cast<float>(i) / 8.0f;
        const float a1 = a0 + glm::two_pi<float>() / 8.0f;
        const glm::vec2 c{50, 54};
        const std::vector<glm::vec2> wedge = {c, c + 50.0f * glm::vec2(std::sin(a0), -std::cos(a0)),
                                              c + 50.0f * glm::vec2(std::sin(a1), -std::cos(a1))};
        p.fill([&](glm::vec2 q) { return std::max(polygon(q, wedge), circle(q, c, 37.0f)); }, colours[i % 4]);
    }
    p.fill([](glm::vec2 q) { return circle(q, {50, 54}, 9.0f); }, kInk);
    p.fill([](glm::vec2 q) { return circle(q, {50, 54}, 6.0f); }, kGold);
    const std::vector<glm::vec2> needle = {{40, 2}, {60, 2}, {50, 24}};
    p.outlined([&](glm::vec2 q) { return polygon(q, needle); }, kRed, kInk, 3.0f);
}

SpriteDesign picture(void (*paint)(SpritePainter&)) {
    SpriteDesign d;
    d.paint = paint;
    return d;
}

}  // namespace

bool findSpinDesign(std::string_view name, SpriteDesign& out) {
    if (name == "spin_wheel") {
        out = spinWheel();
    } else if (name == "spin_needle") {
        out = spinNeedle();
    } else if (name == "spin_hub") {
        out = picture(hub);
    } else if (name == "spin_count") {
        out = picture(countBubble);
    } else if (name == "icon_wheel") {
        out = picture(wheelIcon);
    } else {
        return false;
    }
    return true;
}

}  // namespace frontend
