/*
 * Turns a strip sprite's name into a paint routine, handed out as a SpriteDesign. findStripDesign
 * picks the routine and nothing is painted there: the shapes run when the design's paint function
 * is called with a painter. The dots, the frame and the marker are built from larger shapes
 * covered by smaller ones, so the order of the fills makes the borders. Boss icons carry their
 * digit along and leave the choice of features to bossFace.
 */
#include <string>

#include "frontend/art/sprites/sprite_designs.h"

namespace frontend {

namespace {

const glm::vec4 kInk{0.16f, 0.11f, 0.1f, 1.0f};
const glm::vec4 kGold{1.0f, 0.8f, 0.22f, 1.0f};
const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

SpriteDesign picture(std::function<void(SpritePainter&)> paint) {
    SpriteDesign d;
    d.paint = std::move(paint);
    return d;
}

// A level dot on the progress strip.
SpriteDesign dot(glm::vec4 face, glm::vec4 rim, bool check) {
    // The colours and the flag are captured by value because the closure outlives this call inside
    // the returned design.
    return picture([face, rim, check](SpritePainter& p) {
        using namespace sdf;
        // Radii 46, 40 and 31 leave an ink edge 6 wide and a rim 9 wide around the face.
        // Reordering the fills would bury the smaller circles.
        p.fill([](glm::vec2 q) { return circle(q, {50, 50}, 46); }, kInk);
        p.fill([](glm::vec2 q) { return circle(q, {50, 50}, 40); }, rim);
        p.fillGradient(
            [](glm::vec2 q) {
                return circle(q, {50, 50}, 31);
            },
            glm::mix(face, kWhite, 0.35f), face, 20, 80);
        if (check) {
            p.fill(
                [](glm::vec2 q) {
                    // The smaller of two distances is the union of their shapes, so both strokes
                    // of the tick are filled as one.
                    return std::min(capsule(q, {33, 51}, {45, 63}, 6), capsule(q, {45, 63}, {68, 38}, 6));
                },
                kWhite);
        }
    });
}

// Faces of the bosses for their strip slots: ogre, golem, demon.
void bossFace(SpritePainter& p, int boss) {
    using namespace sdf;
    // Three looks serve all ten digits: boss 7 gives 7 % 3 = 1, the grey one. The number must not
    // be negative, or the remainder would index before the table.
    const glm::vec4 skins[] = {{0.55f, 0.66f, 0.35f, 1}, {0.6f, 0.6f, 0.68f, 1}, {0.8f, 0.22f, 0.26f, 1}};
    const glm::vec4 skin = skins[boss % 3];
    const glm::vec4 eye = boss == 1 ? glm::vec4(0.45f, 0.95f, 1.0f, 1) : glm::vec4(1.0f, 0.85f, 0.2f, 1);
    if (boss % 3 == 2) {
        for (float side : {-1.0f, 1.0f}) {
            // side mirrors the points about x = 50: the tip lies at x = 10 for -1 and at 90 for 1.
            // Horns come before the head so that it covers their roots.
            const std::vector<glm::vec2> horn = {{50 + side * 18, 34}, {50 + side * 40, 4}, {50 + side * 32, 38}};
            // Taking 3 from the distance grows the polygon by 3 units all round, which leaves an
            // ink edge once the plain one is laid on top.
            p.fill([&](glm::vec2 q) { return polygon(q, horn) - 3.0f; }, kInk);
            p.fill([&](glm::vec2 q) { return polygon(q, horn); }, {0.96f, 0.94f, 0.86f, 1});
        }
    }
    Shape head = boss % 3 == 1 ? Shape([](glm::vec2 q) {
        return roundBox(q, {50, 54}, {34, 32}, 6);
    })
                               : Shape([](glm::vec2 q) {
                                     return ellipse(q, {50, 56}, {36, 34});
                                 });
    p.outlined(head, skin, kInk, 4.0f);
    for (float side : {-1.0f, 1.0f}) {
        p.fill([&](glm::vec2 q) { return roundBox(q, {50 + side * 14, 50}, {7, 5}, 2); }, kInk);
        p.fill([&](glm::vec2 q) { return roundBox(q, {50 + side * 14, 50}, {4.5f, 3}, 1.5f); }, eye);
        // Brows frowning toward the middle.
        p.fill([&](glm::vec2 q) { return capsule(q, {50 + side * 22, 38}, {50 + side * 7, 44}, 3); }, kInk);
    }
    p.fill([](glm::vec2 q) { return roundBox(q, {50, 72}, {14, 4}, 3); }, kInk);
    if (boss % 3 == 0) {
        for (float side : {-1.0f, 1.0f}) {
            // Both base points lie at y = 71, inside the mouth (68 to 76), and the tip rises to
            // 56. Painted after the mouth, the tusks stand in front of it.
            const std::vector<glm::vec2> tusk = {{50 + side * 9, 71}, {50 + side * 15, 56}, {50 + side * 17, 71}};
            p.fill([&](glm::vec2 q) { return polygon(q, tusk); }, {0.96f, 0.94f, 0.86f, 1});
        }
    }
}

}  // namespace

bool findStripDesign(std::string_view name, SpriteDesign& out) {
    if (name == "strip_passed") {
        out = dot({0.35f, 0.8f, 0.3f, 1}, {0.2f, 0.5f, 0.18f, 1}, true);
    } else if (name == "strip_current") {
        out = dot({1.0f, 0.82f, 0.25f, 1}, kWhite, false);
    } else if (name == "strip_next") {
        out = dot({0.55f, 0.57f, 0.64f, 1}, {0.36f, 0.38f, 0.45f, 1}, false);
    } else if (name == "strip_boss_frame") {
        out = picture([](SpritePainter& p) {
            using namespace sdf;
            p.fill([](glm::vec2 q) { return roundBox(q, {50, 50}, {48, 48}, 18); }, kInk);
            p.fill([](glm::vec2 q) { return roundBox(q, {50, 50}, {43, 43}, 14); }, kGold);
            p.fill([](glm::vec2 q) { return roundBox(q, {50, 50}, {36, 36}, 10); }, {0.35f, 0.12f, 0.14f, 1});
        });
    } else if (name == "strip_boss_marker") {
        out = picture([](SpritePainter& p) {
            using namespace sdf;
            p.fill([](glm::vec2 q) { return circle(q, {50, 50}, 47); }, kInk);
            p.fillGradient(
                [](glm::vec2 q) {
                    return circle(q, {50, 50}, 42);
                },
                {0.95f, 0.35f, 0.3f, 1}, {0.6f, 0.1f, 0.12f, 1}, 10, 90);
        });
    } else if (name.substr(0, 10) == "icon_boss_" && name.size() == 11 && name[10] >= '0' && name[10] <= '9') {
        // The size test has already passed here, so index 10 exists, and the range test keeps the
        // digit within 0 to 9.
        const int boss = name[10] - '0';
        out = picture([boss](SpritePainter& p) { bossFace(p, boss); });
    } else {
        // An unknown name leaves `out` untouched.
        return false;
    }
    return true;
}

}  // namespace frontend
