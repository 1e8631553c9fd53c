/*
 * Supplies the designs for the album's cards, tabs and icons. findAlbumDesign matches a name and
 * fills in a SpriteDesign, but nothing is drawn then: the design carries a paint function to be
 * run later. Painting goes from back to front, with a larger ink shape laid down first so that its
 * uncovered margin becomes the outline. Shapes are distance functions, negative inside, on a 100 x
 * 100 space where y grows downwards.
 */
#include <vector>

#include "frontend/art/sprites/sprite_designs.h"

namespace frontend {

namespace {

// The frame and daily designs hold their own ink constant with these same values; changing only
// this one makes the album's outlines differ from theirs.
const glm::vec4 kInk{0.16f, 0.11f, 0.1f, 1.0f};
const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kGold{1.0f, 0.8f, 0.22f, 1.0f};

glm::vec4 rgb(float r, float g, float b, float a = 1.0f) { return {r, g, b, a}; }

// A card: a dark edge, a coloured rim and a lighter face; stretched to any size
// with its corners kept.
SpriteDesign card(glm::vec4 rim, glm::vec4 top, glm::vec4 bottom) {
    SpriteDesign d;
    // The outer corner curve ends 21 units in (1 of margin plus a radius of 20), so a border of 24
    // keeps the whole curve in the unstretched part. A larger radius needs a larger border.
    d.border = 24.0f;
    d.borderCanvas = 14.0f;
    // Colours are captured by value because the function runs after card has returned.
    d.paint = [rim, top, bottom](SpritePainter& p) {
        using namespace sdf;
        p.fill([](glm::vec2 q) { return roundBox(q, {50, 50}, {49, 49}, 20); }, kInk);
        p.fill([](glm::vec2 q) { return roundBox(q, {50, 50}, {45, 45}, 17); }, rim);
        p.fillGradient([](glm::vec2 q) { return roundBox(q, {50, 50}, {39, 39}, 12); }, top, bottom, 12, 88);
    };
    return d;
}

// A tab of the album: bright when selected, dull otherwise.
SpriteDesign tab(bool selected) {
    SpriteDesign d;
    d.border = 30.0f;
    d.borderCanvas = 18.0f;
    const glm::vec4 face = selected ? rgb(1.0f, 0.72f, 0.2f) : rgb(0.55f, 0.48f, 0.44f);
    const glm::vec4 lip = selected ? rgb(0.82f, 0.42f, 0.08f) : rgb(0.34f, 0.29f, 0.27f);
    d.paint = [face, lip](SpritePainter& p) {
        using namespace sdf;
        p.fill([](glm::vec2 q) { return roundBox(q, {50, 50}, {48, 48}, 26); }, kInk);
        // The lip reaches down to 95.5 and the face drawn over it only to 86, so 9.5 units of lip
        // show below as the tab's thickness.
        p.fill([](glm::vec2 q) { return roundBox(q, {50, 51.5f}, {44, 44}, 23); }, lip);
        p.fillGradient(
            [](glm::vec2 q) {
                return roundBox(q, {50, 46}, {44, 40}, 23);
            },
            glm::mix(face, kWhite, 0.3f), face, 8, 80);
    };
    return d;
}

void padlock(SpritePainter& p) {
    using namespace sdf;
    p.fill([](glm::vec2 q) { return ring(q, {50, 40}, 22, 8); }, kInk);
    // Taking the max with q.y - 46 keeps only the part of the ring above y = 46. The body's ink
    // starts at 38 and is drawn later, so it hides the cut ends.
    p.fill([](glm::vec2 q) { return std::max(ring(q, {50, 40}, 22, 4.5f), q.y - 46.0f); }, rgb(0.82f, 0.84f, 0.9f));
    p.fill([](glm::vec2 q) { return roundBox(q, {50, 66}, {34, 28}, 8); }, kInk);
    p.fillGradient(
        [](glm::vec2 q) {
            return roundBox(q, {50, 66}, {30, 24}, 6);
        },
        rgb(1.0f, 0.88f, 0.4f), kGold, 42, 90);
    p.fill([](glm::vec2 q) { return circle(q, {50, 62}, 6); }, kInk);
    p.fill([](glm::vec2 q) { return roundBox(q, {50, 72}, {3, 9}, 2); }, kInk);
}

// The main screen's album button: two cards fanned out, a star on the front one.
void albumIcon(SpritePainter& p) {
    using namespace sdf;
    const std::vector<glm::vec2> back = {{18, 22}, {58, 12}, {72, 72}, {32, 82}};
    // Subtracting 3 from a distance grows the shape by 3 units, which gives the tilted card its
    // outline.
    p.fill([&](glm::vec2 q) { return polygon(q, back) - 3.0f; }, kInk);
    p.fill([&](glm::vec2 q) { return polygon(q, back); }, rgb(0.45f, 0.62f, 0.95f));
    p.fill([](glm::vec2 q) { return roundBox(q, {60, 54}, {26, 36}, 6); }, kInk);
    p.fillGradient(
        [](glm::vec2 q) {
            return roundBox(q, {60, 54}, {22, 32}, 4);
        },
        rgb(1.0f, 0.93f, 0.62f), kGold, 22, 86);
    const auto s = star({60, 52}, 15, 6.5f, 5);
    p.fill([&](glm::vec2 q) { return polygon(q, s); }, rgb(0.9f, 0.32f, 0.24f));
}

// The border stays 0, so these pictures are scaled whole, unlike the cards and tabs.
SpriteDesign picture(void (*paint)(SpritePainter&)) {
    SpriteDesign d;
    d.paint = paint;
    return d;
}

}  // namespace

bool findAlbumDesign(std::string_view name, SpriteDesign& out) {
    if (name == "card_frame") {
        out = card(kGold, rgb(1.0f, 0.98f, 0.9f), rgb(0.96f, 0.88f, 0.7f));
    } else if (name == "card_locked") {
        out = card(rgb(0.5f, 0.5f, 0.56f), rgb(0.4f, 0.42f, 0.5f), rgb(0.26f, 0.27f, 0.34f));
    } else if (name == "tab_on" || name == "tab_off") {
        out = tab(name == "tab_on");
    } else if (name == "icon_lock") {
        out = picture(padlock);
    } else if (name == "icon_album") {
        out = picture(albumIcon);
    } else {
        // On a miss, out is left untouched, so the caller can go on to another group.
        return false;
    }
    return true;
}

}  // namespace frontend
