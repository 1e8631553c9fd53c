#include <map>
#include <string_view>

#include "frontend/art/sprites/sprite_designs.h"

namespace frontend {

namespace {

const glm::vec4 kInk{0.16f, 0.11f, 0.1f, 1.0f};
const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kGold{1.0f, 0.8f, 0.22f, 1.0f};
const glm::vec4 kRed{0.9f, 0.22f, 0.22f, 1.0f};

// The daily gift's box: a red parcel with a gold ribbon both ways and a bow on top.
void gift(SpritePainter& p) {
    using namespace sdf;
    auto box = [](glm::vec2 q) { return roundBox(q, {50, 64}, {36, 28}, 5); };
    auto lid = [](glm::vec2 q) { return roundBox(q, {50, 38}, {41, 9}, 4); };
    auto loops = [](glm::vec2 q) { return std::min(ellipse(q, {38, 22}, {13, 8}), ellipse(q, {62, 22}, {13, 8})); };
    auto all = [&](glm::vec2 q) { return std::min({box(q), lid(q), loops(q)}); };
    p.fill([&](glm::vec2 q) { return all(q) - 3.5f; }, kInk);
    p.fill(loops, kGold);
    p.fill(
        [](glm::vec2 q) {
            return std::min(ellipse(q, {38, 22}, {7, 3.5f}), ellipse(q, {62, 22}, {7, 3.5f}));
        },
        {0.75f, 0.5f, 0.08f, 1});
    p.fillGradient(box, {1.0f, 0.4f, 0.36f, 1}, {0.72f, 0.12f, 0.14f, 1}, 36, 92);
    p.fillGradient(lid, {1.0f, 0.48f, 0.42f, 1}, kRed, 29, 47);
    auto ribbon = [](glm::vec2 q) { return roundBox(q, {50, 61}, {7, 31}, 1); };
    p.fill(ribbon, kGold);
    p.fill([](glm::vec2 q) { return circle(q, {50, 29}, 7); }, kGold);
    p.fill([](glm::vec2 q) { return roundBox(q, {30, 62}, {4, 18}, 3); }, {1, 1, 1, 0.25f});
}

// A notice badge: a red dot with a white exclamation mark.
void badge(SpritePainter& p) {
    using namespace sdf;
    p.fill([](glm::vec2 q) { return circle(q, {50, 50}, 48); }, kWhite);
    p.fillGradient(
        [](glm::vec2 q) {
            return circle(q, {50, 50}, 40);
        },
        {1.0f, 0.42f, 0.36f, 1}, {0.78f, 0.1f, 0.1f, 1}, 12, 88);
    p.fill([](glm::vec2 q) { return capsule(q, {50, 26}, {50, 54}, 7); }, kWhite);
    p.fill([](glm::vec2 q) { return circle(q, {50, 72}, 7.5f); }, kWhite);
}

// A padlock for the days that cannot be claimed.
void lock(SpritePainter& p) {
    using namespace sdf;
    // The upper half of a ring, its legs running down into the body.
    auto shackle = [](glm::vec2 q) {
        const float ring = std::abs(glm::length(q - glm::vec2(50, 40)) - 19.0f) - 5.5f;
        return std::max(ring, q.y - 52.0f);
    };
    auto body = [](glm::vec2 q) { return roundBox(q, {50, 66}, {30, 24}, 7); };
    p.fill([&](glm::vec2 q) { return std::min(shackle(q), body(q)) - 3.5f; }, kInk);
    p.fill(shackle, {0.78f, 0.8f, 0.86f, 1});
    p.fillGradient(body, {1.0f, 0.9f, 0.45f, 1}, {0.86f, 0.58f, 0.1f, 1}, 42, 90);
    p.fill([](glm::vec2 q) { return std::min(circle(q, {50, 62}, 6), roundBox(q, {50, 72}, {2.5f, 8}, 2)); }, kInk);
}

SpriteDesign picture(std::function<void(SpritePainter&)> paint) {
    SpriteDesign d;
    d.paint = std::move(paint);
    return d;
}

// A day's card: a cream face in a brown rim, stretched to any size.
SpriteDesign card() {
    SpriteDesign d;
    d.border = 30.0f;
    d.borderCanvas = 22.0f;
    d.paint = [](SpritePainter& p) {
        using namespace sdf;
        p.fill([](glm::vec2 q) { return roundBox(q, {50, 50}, {48, 48}, 26); }, {0.55f, 0.33f, 0.17f, 1});
        p.fillGradient(
            [](glm::vec2 q) {
                return roundBox(q, {50, 50}, {43, 43}, 21);
            },
            {1.0f, 0.97f, 0.86f, 1}, {0.98f, 0.86f, 0.6f, 1}, 10, 90);
    };
    return d;
}

// Laid over a card that cannot be claimed: a dark veil the same shape as the card.
SpriteDesign cover() {
    SpriteDesign d;
    d.border = 30.0f;
    d.borderCanvas = 22.0f;
    d.paint = [](SpritePainter& p) {
        using namespace sdf;
        p.fill([](glm::vec2 q) { return roundBox(q, {50, 50}, {48, 48}, 26); }, {0.08f, 0.06f, 0.1f, 0.62f});
    };
    return d;
}

}  // namespace

bool findDailyDesign(std::string_view name, SpriteDesign& out) {
    using Paint = std::function<void(SpritePainter&)>;
    static const std::map<std::string_view, Paint> pictures = {
        {"icon_gift", gift},
        {"badge", badge},
        {"icon_lock", lock},
    };
    if (const auto it = pictures.find(name); it != pictures.end()) {
        out = picture(it->second);
    } else if (name == "daily_card") {
        out = card();
    } else if (name == "daily_cover") {
        out = cover();
    } else {
        return false;
    }
    return true;
}

}  // namespace frontend
