/*
 * Holds the stretchable frames (buttons, panel, pill and bars), the fallback design, and the
 * lookup that spans all the design groups. findSpriteDesign asks findFrameDesign first and then
 * the other groups until one knows the name. A match yields a SpriteDesign whose paint function
 * layers shapes from back to front when it is run later. Borders are chosen to contain the rounded
 * corners, so radius and border have to change together.
 */
#include <string>

#include "frontend/art/sprites/sprite_designs.h"

namespace frontend {

namespace {

const glm::vec4 kInk{0.16f, 0.11f, 0.1f, 1.0f};

glm::vec4 rgb(float r, float g, float b, float a = 1.0f) { return {r, g, b, a}; }

// A chunky phone-game button: a darker lip under a lighter face, a dark edge and a gloss.
SpriteDesign button(glm::vec4 face, glm::vec4 lip) {
    SpriteDesign d;
    // The outer corner ends 32 units in (2 of margin plus a radius of 30), which the 34 covers;
    // otherwise part of the curve would stretch with the button.
    d.border = 34.0f;
    d.borderCanvas = 20.0f;
    d.paint = [face, lip](SpritePainter& p) {
        using namespace sdf;
        p.fill([](glm::vec2 q) { return roundBox(q, {50, 50}, {48, 48}, 30); }, kInk);
        // The lip ends at y = 96 and the face at 86, so a 10-unit strip of lip stays visible
        // underneath.
        p.fill([](glm::vec2 q) { return roundBox(q, {50, 51.5f}, {44.5f, 44.5f}, 27); }, lip);
        // Mixing in 35% white lightens the top of the face: a channel of 0.42 becomes 0.623.
        const glm::vec4 light = glm::mix(face, glm::vec4(1.0f), 0.35f);
        p.fillGradient([](glm::vec2 q) { return roundBox(q, {50, 46}, {44.5f, 40}, 27); }, light, face, 8, 80);
        p.fill([](glm::vec2 q) { return roundBox(q, {50, 22}, {34, 9}, 9); }, rgb(1, 1, 1, 0.28f));
    };
    return d;
}

SpriteDesign panel() {
    SpriteDesign d;
    d.border = 34.0f;
    d.borderCanvas = 26.0f;
    d.paint = [](SpritePainter& p) {
        using namespace sdf;
        p.fill([](glm::vec2 q) { return roundBox(q, {50, 50}, {48, 48}, 32); }, rgb(0.42f, 0.27f, 0.17f));
        p.fill([](glm::vec2 q) { return roundBox(q, {50, 50}, {42, 42}, 26); }, rgb(0.99f, 0.84f, 0.52f));
        // The face is centred at 51 rather than 50, so the gold band around it is 5 units thick at
        // the top and 3 at the bottom.
        p.fillGradient(
            [](glm::vec2 q) {
                return roundBox(q, {50, 51}, {38, 38}, 22);
            },
            rgb(1.0f, 0.98f, 0.92f), rgb(0.97f, 0.92f, 0.82f), 14, 88);
    };
    return d;
}

SpriteDesign pill() {
    SpriteDesign d;
    d.size = {100, 50};
    // Half the height of 50, so the corners meet and the ends are full half circles.
    d.border = 25.0f;
    d.borderCanvas = 40.0f;  // as round as the height allows
    d.paint = [](SpritePainter& p) {
        using namespace sdf;
        p.fill([](glm::vec2 q) { return roundBox(q, {50, 25}, {49, 24}, 24); }, rgb(1, 1, 1, 0.3f));
        // This translucent layer lies on top of the pale one, so the inside shows both blended,
        // while the outer 3 units show the pale one alone.
        p.fill([](glm::vec2 q) { return roundBox(q, {50, 25}, {46, 21}, 21); }, rgb(0.05f, 0.07f, 0.14f, 0.72f));
    };
    return d;
}

// Bars are white so the tint decides their colour; the back has a black edge,
// the fill a gloss along its top.
SpriteDesign bar(bool fill) {
    SpriteDesign d;
    d.size = {100, 24};
    // Half of the bar's height of 24 and equal to the back's corner radius, so the round ends are
    // not stretched.
    d.border = 12.0f;
    d.borderCanvas = 40.0f;
    d.paint = [fill](SpritePainter& p) {
        using namespace sdf;
        if (fill) {
            // Inset like the back's inner face, so a fill over its back leaves the black edge showing.
            p.fill([](glm::vec2 q) { return roundBox(q, {50, 12}, {47.5f, 9.5f}, 9.5f); }, rgb(0.8f, 0.8f, 0.8f));
            // The gloss is pure white over a 0.8 grey body, so it still stands out once a tint
            // colours the bar. It spans y 5.5 to 11.5, within the upper half.
            p.fill([](glm::vec2 q) { return roundBox(q, {50, 8.5f}, {42, 3}, 3); }, rgb(1, 1, 1));
        } else {
            p.fill([](glm::vec2 q) { return roundBox(q, {50, 12}, {50, 12}, 12); }, rgb(0, 0, 0));
            p.fill([](glm::vec2 q) { return roundBox(q, {50, 12}, {47.5f, 9.5f}, 9.5f); }, rgb(1, 1, 1));
        }
    };
    return d;
}

}  // namespace

// findSpriteDesign does not hand this out itself; it only returns false, and the fallback has to
// be requested separately.
SpriteDesign fallbackSpriteDesign() {
    SpriteDesign d;
    d.border = 24.0f;
    d.borderCanvas = 12.0f;
    d.paint = [](SpritePainter& p) {
        using namespace sdf;
        p.fill([](glm::vec2 q) { return roundBox(q, {50, 50}, {49, 49}, 22); }, rgb(0.75f, 0.75f, 0.78f));
        p.fill([](glm::vec2 q) { return roundBox(q, {50, 50}, {45, 45}, 18); }, rgb(1, 1, 1));
    };
    return d;
}

bool findFrameDesign(std::string_view name, SpriteDesign& out) {
    struct ButtonColors {
        std::string_view name;
        glm::vec4 face;
        glm::vec4 lip;
    };
    // A new button colour needs only a row here. Built once, on the first call; button_green and
    // button_ok have equal colours but are separate rows, so either can change alone.
    static const ButtonColors buttons[] = {
        {"button_buy", rgb(1.0f, 0.78f, 0.18f), rgb(0.85f, 0.45f, 0.08f)},
        {"button_green", rgb(0.42f, 0.84f, 0.28f), rgb(0.18f, 0.52f, 0.14f)},
        {"button_ok", rgb(0.42f, 0.84f, 0.28f), rgb(0.18f, 0.52f, 0.14f)},
        {"button_blue", rgb(0.3f, 0.64f, 1.0f), rgb(0.14f, 0.34f, 0.78f)},
        {"button_orange", rgb(1.0f, 0.58f, 0.18f), rgb(0.8f, 0.32f, 0.08f)},
        {"button_video", rgb(0.72f, 0.42f, 1.0f), rgb(0.42f, 0.18f, 0.7f)},
        {"button_close", rgb(0.95f, 0.36f, 0.32f), rgb(0.62f, 0.14f, 0.12f)},
        {"button_grey", rgb(0.72f, 0.74f, 0.78f), rgb(0.42f, 0.44f, 0.5f)},
    };
    for (const ButtonColors& b : buttons) {
        if (b.name != name) continue;
        out = button(b.face, b.lip);
        return true;
    }
    if (name == "panel") {
        out = panel();
    } else if (name == "pill") {
        out = pill();
    } else if (name == "bar_back" || name == "bar_fill") {
        out = bar(name == "bar_fill");
    } else {
        return false;
    }
    return true;
}

// The || chain stops at the first group that knows the name, so order decides when a name is
// shared: icon_lock is in both the daily and the album group, and the daily one is asked first.
bool findSpriteDesign(std::string_view name, SpriteDesign& out) {
    return findFrameDesign(name, out) || findIconDesign(name, out) || findPictureDesign(name, out) ||
           findStripDesign(name, out) || findDailyDesign(name, out) || findSpinDesign(name, out) ||
           findAlbumDesign(name, out) || findSettingsDesign(name, out);
}

}  // namespace frontend
