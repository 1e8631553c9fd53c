/*
 * Paints the game's icons as stacks of filled shapes in a space of about 100 by 100 units, with y
 * growing downwards. findIconDesign looks a name up in a fixed table and returns the matching
 * painter inside a SpriteDesign, without running it. A shape is a function of a point that is
 * negative inside, so std::min joins two shapes, std::max keeps their overlap and subtracting a
 * number grows one. Later fills cover earlier ones, so painters work from outline to highlight.
 * The helpers in icons that take positions and sizes also serve the hero portraits.
 */
#include <cmath>
#include <map>
#include <string_view>

#include <glm/gtc/constants.hpp>

#include "frontend/art/sprites/sprite_designs.h"

namespace frontend {

namespace {

// Outlines come from filling a larger copy of a shape in this colour and then the shape itself on
// top, so the ink fill has to come first.
const glm::vec4 kInk{0.16f, 0.11f, 0.1f, 1.0f};
const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kGold{1.0f, 0.8f, 0.22f, 1.0f};
const glm::vec4 kSteel{0.86f, 0.9f, 0.96f, 1.0f};
const glm::vec4 kWood{0.62f, 0.4f, 0.2f, 1.0f};
// The heroes' colours, so a buy button's icon matches the hero it makes.
const glm::vec4 kNearColor{0.86f, 0.36f, 0.28f, 1.0f};
// Also colours the tail of the arrow in icons::bow. The portraits in sprite_pictures.cpp repeat
// the three hero colours as plain numbers, so a change here has to be made there too.
const glm::vec4 kFarColor{0.3f, 0.72f, 0.34f, 1.0f};
const glm::vec4 kPhepColor{0.58f, 0.38f, 0.86f, 1.0f};

// Moves a colour towards white by t, where 0 leaves it as it is and 1 gives white. With kNearColor
// and 0.25, red goes from 0.86 to 0.86 + 0.14 * 0.25 = 0.895.
glm::vec4 lighter(glm::vec4 c, float t) { return glm::mix(c, kWhite, t); }

SpriteDesign icon(std::function<void(SpritePainter&)> paint) {
    SpriteDesign d;
    d.paint = std::move(paint);
    return d;
}

void coin(SpritePainter& p) {
    using namespace sdf;
    p.fill([](glm::vec2 q) { return circle(q, {50, 50}, 47); }, {0.62f, 0.36f, 0.06f, 1});
    // The face has radius 42 and sits 2 units higher than the rim, so the rim shows 3 units at the
    // top (3 to 6) and 7 at the bottom (90 to 97), which makes the coin look thick.
    p.fillGradient(
        [](glm::vec2 q) {
            return circle(q, {50, 48}, 42);
        },
        {1.0f, 0.93f, 0.45f, 1}, {0.98f, 0.66f, 0.12f, 1}, 8, 90);
    p.fill([](glm::vec2 q) { return ring(q, {50, 48}, 31, 4); }, {0.86f, 0.52f, 0.08f, 1});
    const auto s = star({50, 49}, 20, 9, 5);
    p.fill([&](glm::vec2 q) { return polygon(q, s); }, {1.0f, 0.97f, 0.7f, 1});
    p.fill([](glm::vec2 q) { return ellipse(q, {34, 26}, {10, 6}); }, {1, 1, 1, 0.55f});
}

void video(SpritePainter& p) {
    using namespace sdf;
    p.fill([](glm::vec2 q) { return roundBox(q, {50, 50}, {46, 36}, 14); }, kInk);
    p.fillGradient(
        [](glm::vec2 q) {
            return roundBox(q, {50, 49}, {41, 31}, 11);
        },
        {0.95f, 0.45f, 0.95f, 1}, {0.62f, 0.2f, 0.82f, 1}, 18, 80);
    const std::vector<glm::vec2> play = {{40, 32}, {66, 49}, {40, 66}};
    p.fill([&](glm::vec2 q) { return polygon(q, play) - 2.0f; }, kWhite);
}

void hand(SpritePainter& p) {
    using namespace sdf;
    // A pointing hand: index finger up, the other fingers curled, thumb to the side.
    auto shape = [](glm::vec2 q) {
        // Palm, three fingers and thumb are joined into one shape. Outlining the union instead of
        // the parts keeps ink off the seams where a finger meets the palm.
        float d = roundBox(q, {54, 70}, {22, 20}, 10);
        // The index finger ends at y = 14 - 8.5 = 5.5 and the 4.5 outline takes it to 1, so it can
        // hardly get longer within the design space.
        d = std::min(d, capsule(q, {44, 60}, {44, 14}, 8.5f));
        d = std::min(d, capsule(q, {58, 56}, {58, 46}, 8));
        d = std::min(d, capsule(q, {70, 58}, {70, 50}, 7.5f));
        d = std::min(d, capsule(q, {32, 74}, {24, 58}, 8));
        return d;
    };
    p.fill([&](glm::vec2 q) { return shape(q) - 4.5f; }, kInk);
    p.fill(shape, kWhite);
    p.fill([](glm::vec2 q) { return roundBox(q, {54, 92}, {20, 4}, 3); }, {0.75f, 0.8f, 0.9f, 1});
}

void starIcon(SpritePainter& p) {
    using namespace sdf;
    const auto outer = star({50, 53}, 47, 21, 5);
    p.fill([&](glm::vec2 q) { return polygon(q, outer) - 2.0f; }, {0.7f, 0.36f, 0.05f, 1});
    const auto inner = star({50, 54}, 38, 17, 5);
    p.fillGradient([&](glm::vec2 q) { return polygon(q, inner); }, {1.0f, 0.95f, 0.5f, 1}, {1.0f, 0.7f, 0.12f, 1}, 15,
                   85);
}

}  // namespace

namespace icons {

// Builds the sword along the line from hilt to tip, so it can point in any direction. The
// crossguard is painted last because it has to cover the joint between blade and grip.
void sword(SpritePainter& p, glm::vec2 hilt, glm::vec2 tip, float width) {
    using namespace sdf;
    // The two ends must differ, since a zero vector has no direction. For icon_near, (30, 86) to
    // (84, 14) is (54, -72) with length 90, so dir is (0.6, -0.8) and side, a quarter turn away,
    // is (0.8, 0.6).
    const glm::vec2 dir = glm::normalize(tip - hilt);
    const glm::vec2 side(-dir.y, dir.x);
    const glm::vec2 guard = hilt + dir * (width * 1.6f);
    // The blade's shoulders lie 1.2 widths short of the tip and the guard 1.6 widths from the
    // hilt. The sword must therefore be longer than 2.8 widths, 19.6 units at width 7, or the
    // shoulders fall behind the guard.
    const std::vector<glm::vec2> blade = {guard + side * width, tip - dir * width * 1.2f + side * width, tip,
                                          tip - dir * width * 1.2f - side * width, guard - side * width};
    p.fill([&](glm::vec2 q) { return polygon(q, blade) - 3.0f; }, kInk);
    p.fill([&](glm::vec2 q) { return polygon(q, blade); }, kSteel);
    p.fill([&](glm::vec2 q) { return capsule(q, hilt, guard, width * 0.55f + 3.0f); }, kInk);
    p.fill([&](glm::vec2 q) { return capsule(q, hilt, guard, width * 0.55f); }, {0.5f, 0.3f, 0.15f, 1});
    p.fill(
        [&](glm::vec2 q) {
            return capsule(q, guard - side * width * 2.2f, guard + side * width * 2.2f, width * 0.5f + 3.0f);
        },
        kInk);
    p.fill(
        [&](glm::vec2 q) { return capsule(q, guard - side * width * 2.2f, guard + side * width * 2.2f, width * 0.5f); },
        kGold);
}

// The outline scales with s, but the ink stays 3.5 units wide at any size. For icon_near, c.y = 54
// and s = 58 put the flat top at y = 25 and the point at 85.9.
void shield(SpritePainter& p, glm::vec2 c, float s, glm::vec4 color) {
    using namespace sdf;
    const std::vector<glm::vec2> outline = {c + glm::vec2(-0.5f, -0.5f) * s, c + glm::vec2(0.5f, -0.5f) * s,
                                            c + glm::vec2(0.46f, 0.05f) * s, c + glm::vec2(0.0f, 0.55f) * s,
                                            c + glm::vec2(-0.46f, 0.05f) * s};
    p.fill([&](glm::vec2 q) { return polygon(q, outline) - 3.5f; }, kInk);
    p.fill([&](glm::vec2 q) { return polygon(q, outline); }, kSteel);
    // Adding to the distance shrinks the shape, here by 0.09 * 58 = 5.2 units for icon_near, so a
    // steel border stays visible round the coloured field.
    p.fillGradient([&](glm::vec2 q) { return polygon(q, outline) + s * 0.09f; }, lighter(color, 0.25f), color,
                   c.y - s * 0.5f, c.y + s * 0.5f);
    p.fill([&](glm::vec2 q) { return circle(q, c + glm::vec2(0, -0.05f) * s, s * 0.12f); }, kGold);
}

void bow(SpritePainter& p, glm::vec2 c, float s) {
    using namespace sdf;
    auto stave = [&](glm::vec2 q) {
        const glm::vec2 d = q - (c + glm::vec2(0.28f, 0.0f) * s);
        const float r = 0.62f * s;
        const float arc = std::abs(glm::length(d) - r) - s * 0.055f;
        return std::max(arc, d.x + r * 0.45f);  // only the left part of the circle
    };
    const glm::vec2 top = c + glm::vec2(-0.05f, -0.5f) * s, bottom = c + glm::vec2(-0.05f, 0.5f) * s;
    // The string goes down before the stave so that the ink and wood cover its ends. At its x the
    // circle is about 0.525 s above and below c, close to the string's 0.5 s.
    p.fill([&](glm::vec2 q) { return capsule(q, top, bottom, 1.2f); }, kWhite);
    p.fill([&](glm::vec2 q) { return stave(q) - 3.0f; }, kInk);
    p.fill(stave, kWood);
    // The arrow, nocked on the string and pointing up and right.
    const glm::vec2 nock = c + glm::vec2(-0.05f, 0.1f) * s, point = c + glm::vec2(0.5f, -0.42f) * s;
    p.fill([&](glm::vec2 q) { return capsule(q, nock, point, 2.0f + 2.5f); }, kInk);
    p.fill([&](glm::vec2 q) { return capsule(q, nock, point, 2.0f); }, {0.95f, 0.9f, 0.8f, 1});
    const glm::vec2 dir = glm::normalize(point - nock), side(-dir.y, dir.x);
    // The head's base is at point and its tip 0.12 s beyond, so the arrow is longer than nock to
    // point. With c = (46, 50) and s = 84 the tip lands near (95, 8), close to the corner.
    const std::vector<glm::vec2> head = {point + dir * s * 0.12f, point + side * s * 0.08f, point - side * s * 0.08f};
    const glm::vec2 tail = nock + dir * s * 0.1f;
    p.fill([&](glm::vec2 q) { return capsule(q, nock, tail, 5.5f + 2.5f); }, kInk);
    p.fill([&](glm::vec2 q) { return capsule(q, nock, tail, 5.5f); }, kFarColor);
    p.fill([&](glm::vec2 q) { return polygon(q, head) - 2.5f; }, kInk);
    p.fill([&](glm::vec2 q) { return polygon(q, head); }, kSteel);
}

void wizardHat(SpritePainter& p, glm::vec2 c, float s, glm::vec4 color) {
    using namespace sdf;
    const std::vector<glm::vec2> cone = {c + glm::vec2(-0.3f, 0.3f) * s, c + glm::vec2(0.08f, -0.55f) * s,
                                         c + glm::vec2(0.32f, -0.42f) * s, c + glm::vec2(0.3f, 0.3f) * s};
    auto brim = [&](glm::vec2 q) { return ellipse(q, c + glm::vec2(0, 0.32f) * s, glm::vec2(0.5f, 0.14f) * s); };
    // Crown and brim are joined just for the outline, so no ink runs between them. Their colours
    // are filled separately afterwards.
    auto all = [&](glm::vec2 q) { return std::min(polygon(q, cone), brim(q)); };
    p.fill([&](glm::vec2 q) { return all(q) - 3.5f; }, kInk);
    p.fillGradient([&](glm::vec2 q) { return polygon(q, cone); }, lighter(color, 0.3f), color, c.y - 0.5f * s,
                   c.y + 0.3f * s);
    p.fill(brim, glm::mix(color, glm::vec4(0, 0, 0, 1), 0.25f));
    // The band is the part of the crown within 0.06 s of y = c.y + 0.18 s, which for icon_phep is
    // about 66.1 to 76.2. It overlaps the brim, so it has to be painted after it.
    p.fill([&](glm::vec2 q) { return std::max(polygon(q, cone), std::abs(q.y - (c.y + 0.18f * s)) - 0.06f * s); },
           kGold);
    const auto twinkle = sdf::star(c + glm::vec2(0.02f, -0.1f) * s, 0.12f * s, 0.05f * s, 4);
    p.fill([&](glm::vec2 q) { return polygon(q, twinkle); }, {1.0f, 0.95f, 0.55f, 1});
}

void staff(SpritePainter& p, glm::vec2 bottom, glm::vec2 top) {
    using namespace sdf;
    p.fill([&](glm::vec2 q) { return capsule(q, bottom, top, 4.0f + 3.0f); }, kInk);
    p.fill([&](glm::vec2 q) { return capsule(q, bottom, top, 4.0f); }, kWood);
    // The halo is see-through and wider than the orb's ink of 9.5, so 3.5 units of glow remain
    // round it once the opaque circles are on top.
    p.fill([&](glm::vec2 q) { return circle(q, top, 13.0f); }, {0.55f, 0.92f, 1.0f, 0.35f});
    p.fill([&](glm::vec2 q) { return circle(q, top, 9.5f); }, kInk);
    p.fill([&](glm::vec2 q) { return circle(q, top, 7.0f); }, {0.6f, 0.95f, 1.0f, 1});
    p.fill([&](glm::vec2 q) { return circle(q, top + glm::vec2(-2.5f, -2.5f), 2.5f); }, kWhite);
}

// The robot skill: a square-headed robot with glowing eyes and an antenna.
void robotHead(SpritePainter& p) {
    using namespace sdf;
    const glm::vec4 steel{0.62f, 0.68f, 0.76f, 1};
    // The rod's lower end touches the head's top edge at y = 58 - 28 = 30. The head is painted
    // later and hides the round end.
    p.fill([&](glm::vec2 q) { return capsule(q, {50, 16}, {50, 30}, 3.5f + 3.0f); }, kInk);
    p.fill([&](glm::vec2 q) { return capsule(q, {50, 16}, {50, 30}, 3.5f); }, steel);
    p.fill([&](glm::vec2 q) { return circle(q, {50, 14}, 8.0f); }, kInk);
    p.fill([&](glm::vec2 q) { return circle(q, {50, 14}, 5.5f); }, {1.0f, 0.35f, 0.3f, 1});
    p.fill([&](glm::vec2 q) { return roundBox(q, {50, 58}, {34, 28}, 10) - 3.5f; }, kInk);
    p.fill([&](glm::vec2 q) { return roundBox(q, {50, 58}, {34, 28}, 10); }, steel);
    p.fill([&](glm::vec2 q) { return roundBox(q, {50, 54}, {25, 12}, 6); }, {0.16f, 0.2f, 0.28f, 1});
    // The shape captures x by reference, as the loop in planeSilhouette does, so fill must be done
    // with it before the loop moves on.
    for (float x : {38.0f, 62.0f}) {
        p.fill([&](glm::vec2 q) { return circle(q, {x, 54}, 6.5f); }, {0.45f, 0.95f, 1.0f, 1});
    }
    p.fill([&](glm::vec2 q) { return roundBox(q, {50, 76}, {14, 3}, 2); }, {0.3f, 0.34f, 0.4f, 1});
}

// The plane skill: a fighter seen from above.
void planeSilhouette(SpritePainter& p) {
    using namespace sdf;
    // The corners are mirrored about x = 50, for example (57, 28) and (43, 28). Moving one means
    // moving its partner, or the plane turns lopsided.
    const std::vector<glm::vec2> body = {{50, 8},  {57, 28}, {92, 52}, {92, 60}, {58, 54}, {56, 78}, {70, 88},
                                         {70, 94}, {50, 89}, {30, 94}, {30, 88}, {44, 78}, {42, 54}, {8, 60},
                                         {8, 52},  {43, 28}};
    p.fill([&](glm::vec2 q) { return polygon(q, body) - 3.5f; }, kInk);
    p.fill([&](glm::vec2 q) { return polygon(q, body); }, {0.6f, 0.66f, 0.74f, 1});
    p.fill([&](glm::vec2 q) { return ellipse(q, {50, 34}, {4.5f, 10}); }, {0.35f, 0.75f, 1.0f, 1});
    for (float x : {22.0f, 78.0f}) p.fill([&](glm::vec2 q) { return circle(q, {x, 53}, 4.5f); }, {0.9f, 0.25f, 0.2f, 1});
}

// The freeze skill: a six-armed snowflake.
void snowflake(SpritePainter& p) {
    using namespace sdf;
    const glm::vec2 c{50, 50};
    const glm::vec4 ice{0.7f, 0.92f, 1.0f, 1};
    // The whole flake is painted in ink first and in ice second. If each arm did both at once, the
    // ink of a later arm would cut across the earlier ones at the centre.
    for (int pass = 0; pass < 2; ++pass) {
        const float grow = pass == 0 ? 3.5f : 0.0f;
        const glm::vec4 colour = pass == 0 ? kInk : ice;
        for (int i = 0; i < 3; ++i) {
            // Three bars at 0, 60 and 120 degrees run through the centre, and each makes two
            // opposite arms.
            const float a = 3.14159265f * static_cast<float>(i) / 3.0f;
            const glm::vec2 d{std::cos(a), std::sin(a)};
            p.fill([&](glm::vec2 q) { return capsule(q, c - d * 38.0f, c + d * 38.0f, 4.5f + grow); }, colour);
            for (float side : {1.0f, -1.0f}) {
                const glm::vec2 tip = c + d * side * 26.0f;
                const glm::vec2 n{-d.y, d.x};
                // Twigs start 26 units out and go 9 units outwards and 9 sideways. For i = 0 and
                // side = 1 they run from (76, 50) to (85, 59) and (85, 41).
                p.fill([&](glm::vec2 q) { return capsule(q, tip, tip + (d * side + n) * 9.0f, 3.0f + grow); }, colour);
                p.fill([&](glm::vec2 q) { return capsule(q, tip, tip + (d * side - n) * 9.0f, 3.0f + grow); }, colour);
            }
        }
    }
    p.fill([&](glm::vec2 q) { return circle(q, c, 7.0f); }, kWhite);
}

// The multiplier wheel: eight sectors in two alternating colours inside a gold rim.
void wheelDisc(SpritePainter& p) {
    using namespace sdf;
    const glm::vec2 c{50, 50};
    p.fill([&](glm::vec2 q) { return circle(q, c, 49.0f); }, kInk);
    p.fill([&](glm::vec2 q) { return circle(q, c, 47.0f); }, kGold);
    const glm::vec4 colours[2] = {{0.45f, 0.25f, 0.75f, 1}, {0.28f, 0.52f, 0.92f, 1}};
    for (int i = 0; i < 8; ++i) {
        // Angles run clockwise from the top, and the 0.125 turns the sectors back by half their
        // width. Sector 0 thus spans -22.5 to 22.5 degrees and is centred at the top.
        const float a0 = 3.14159265f * (static_cast<float>(i) / 4.0f - 0.125f);
        const float a1 = a0 + 3.14159265f / 4.0f;
        const std::vector<glm::vec2> wedge = {c, c + 60.0f * glm::vec2(std::sin(a0), -std::cos(a0)),
                                              c + 60.0f * glm::vec2(std::sin((a0 + a1) / 2), -std::cos((a0 + a1) / 2)),
                                              c + 60.0f * glm::vec2(std::sin(a1), -std::cos(a1))};
        // The wedge reaches radius 60 and the circle cuts it at 42, which rounds its outer edge
        // and leaves gold visible from 42 to 47. An even sector count keeps the two colours
        // alternating where sector 7 meets sector 0.
        p.fill([&](glm::vec2 q) { return std::max(polygon(q, wedge), circle(q, c, 42.0f)); }, colours[i % 2]);
    }
}

// The wheel's needle: a red pointer from the hub up to the rim.
void wheelNeedle(SpritePainter& p) {
    using namespace sdf;
    const std::vector<glm::vec2> arrow = {{50, 2}, {66, 30}, {56, 30}, {56, 98}, {44, 98}, {44, 30}, {34, 30}};
    p.fill([&](glm::vec2 q) { return polygon(q, arrow) - 3.0f; }, kInk);
    p.fill([&](glm::vec2 q) { return polygon(q, arrow); }, {0.92f, 0.22f, 0.2f, 1});
}

void wheelHub(SpritePainter& p) {
    using namespace sdf;
    p.fill([&](glm::vec2 q) { return circle(q, {50, 50}, 48.0f); }, kInk);
    p.fill([&](glm::vec2 q) { return circle(q, {50, 50}, 42.0f); }, kGold);
    p.fill([&](glm::vec2 q) { return circle(q, {40, 40}, 12.0f); }, {1.0f, 0.95f, 0.7f, 1});
}

}  // namespace icons

// Needs an exact name. For an unknown one it returns false and leaves out as it was.
bool findIconDesign(std::string_view name, SpriteDesign& out) {
    using Paint = std::function<void(SpritePainter&)>;
    // Built on the first call and kept from then on. The keys are views, so their text must
    // outlive the map, as string literals do.
    static const std::map<std::string_view, Paint> paints = {
        {"icon_coin", coin},
        {"icon_video", video},
        {"hand", hand},
        {"star", starIcon},
        {"icon_near",
         [](SpritePainter& p) {
             icons::shield(p, {40, 54}, 58, kNearColor);
             icons::sword(p, {30, 86}, {84, 14}, 7);
         }},
        {"weapon_near",
         [](SpritePainter& p) {
             icons::sword(p, {22, 80}, {84, 14}, 7);
         }},
        {"icon_far",
         [](SpritePainter& p) {
             icons::bow(p, {46, 50}, 84);
         }},
        {"weapon_far",
         [](SpritePainter& p) {
             icons::bow(p, {46, 50}, 84);
         }},
        {"icon_phep",
         [](SpritePainter& p) {
             icons::wizardHat(p, {50, 56}, 84, kPhepColor);
         }},
        // The program's own icon (the desktop entry's, made at build time by tools/icons):
        // the melee hero's shield and sword on a sky tile, and the merge star.
        {"app_icon",
         [](SpritePainter& p) {
             using namespace sdf;
             p.fill([](glm::vec2 q) { return roundBox(q, {50, 50}, {48, 48}, 20); }, kInk);
             p.fillGradient(
                 [](glm::vec2 q) {
                     return roundBox(q, {50, 50}, {44, 44}, 17);
                 },
                 {0.36f, 0.7f, 0.98f, 1}, {0.16f, 0.34f, 0.78f, 1}, 6, 94);
             icons::shield(p, {42, 56}, 56, kNearColor);
             icons::sword(p, {28, 84}, {82, 18}, 7);
             // The star overlaps the end of the blade, so it comes last and has its own ink to
             // stand out from the steel.
             const auto s = sdf::star({76, 26}, 17, 8, 5);
             p.fill([&](glm::vec2 q) { return polygon(q, s) - 3.0f; }, kInk);
             p.fill([&](glm::vec2 q) { return polygon(q, s); }, kGold);
         }},
        {"icon_robot", icons::robotHead},
        {"wheel", icons::wheelDisc},
        {"wheel_needle", icons::wheelNeedle},
        {"wheel_hub", icons::wheelHub},
        {"icon_plane", icons::planeSilhouette},
        {"icon_freeze", icons::snowflake},
        {"weapon_phep",
         [](SpritePainter& p) {
             icons::staff(p, {30, 90}, {66, 22});
         }},
    };
    const auto it = paints.find(name);
    if (it == paints.end()) return false;
    out = icon(it->second);
    return true;
}

}  // namespace frontend
