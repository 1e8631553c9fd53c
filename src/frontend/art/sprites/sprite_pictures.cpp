/*
 * Paints the pictures whose names carry a number: environment thumbnails ("map_" and a digit) and
 * hero portraits (kind and level). findPictureDesign parses and checks the name, then stores the
 * numbers in the design's paint function, so mapPicture and portrait can use them without checks
 * of their own. Thumbnails take sky and ground from the environment's palette and cut their
 * scenery to the frame. Portraits reuse the icons helpers at a smaller size.
 */
#include <charconv>
#include <string>

#include "frontend/art/materials/materials.h"
#include "frontend/art/sprites/sprite_designs.h"

namespace frontend {

namespace {

const glm::vec4 kInk{0.16f, 0.11f, 0.1f, 1.0f};

// Scales the colour but keeps its alpha, so darkening with k below 1 does not make it see-through.
glm::vec4 shade(glm::vec4 c, float k) { return {glm::vec3(c) * k, c.a}; }

// Returns the single digit that follows prefix, or -1. With "map_" and a count of 5, "map_3" gives
// 3, "map_7" fails the range check and "map_12" fails the length check.
int digitAfter(std::string_view name, std::string_view prefix, int count) {
    if (name.size() != prefix.size() + 1 || name.substr(0, prefix.size()) != prefix) return -1;
    const int d = name.back() - '0';
    return d >= 0 && d < count ? d : -1;
}

// A framed landscape thumbnail of one environment, with its landmark.
void mapPicture(SpritePainter& p, int e) {
    using namespace sdf;
    const EnvironmentPalette& pal = environmentPalette(e);
    auto frame = [](glm::vec2 q) { return roundBox(q, {50, 50}, {48, 48}, 16); };
    auto inside = [](glm::vec2 q) { return roundBox(q, {50, 50}, {43, 43}, 12); };
    p.fill(frame, kInk);
    p.fillGradient(inside, shade(pal.sky, 0.8f), glm::mix(pal.sky, glm::vec4(1.0f), 0.3f), 8, 60);
    // Cuts a shape to the area within the frame, so scenery may run past the edge. The shape and
    // inside are copied into the result because the parameter is gone once this returns.
    auto clipped = [&](Shape s) { return [s, inside](glm::vec2 q) { return std::max(s(q), inside(q)); }; };
    // The ground gives just a sign, not a distance, so it can't be grown like other shapes:
    // subtracting 2 would fill the whole picture.
    p.fill(clipped([](glm::vec2 q) { return q.y < 64 ? 1.0f : -1.0f; }), pal.ground);
    switch (e) {
        case 0:  // meadow: a round tree on green hills
            p.fill(clipped([](glm::vec2 q) { return ellipse(q, {78, 68}, {34, 14}); }), shade(pal.ground, 0.85f));
            p.fill(clipped([](glm::vec2 q) { return roundBox(q, {38, 62}, {4, 12}, 2); }), {0.5f, 0.32f, 0.18f, 1});
            p.fill(clipped([](glm::vec2 q) { return circle(q, {38, 40}, 17); }), {0.24f, 0.56f, 0.2f, 1});
            p.fill(clipped([](glm::vec2 q) { return circle(q, {42, 33}, 9); }), {0.36f, 0.7f, 0.28f, 1});
            break;
        case 1:  // desert: a sun, a dune and a cactus
            p.fill(clipped([](glm::vec2 q) { return circle(q, {74, 26}, 10); }), {1.0f, 0.95f, 0.6f, 1});
            p.fill(clipped([](glm::vec2 q) { return ellipse(q, {30, 70}, {36, 14}); }), shade(pal.ground, 0.9f));
            p.fill(clipped([](glm::vec2 q) {
                       float d = capsule(q, {58, 74}, {58, 36}, 6);
                       d = std::min(d, capsule(q, {58, 58}, {46, 58}, 4));
                       d = std::min(d, capsule(q, {46, 58}, {46, 46}, 4));
                       d = std::min(d, capsule(q, {58, 52}, {69, 52}, 4));
                       return std::min(d, capsule(q, {69, 52}, {69, 42}, 4));
                   }),
                   {0.28f, 0.56f, 0.28f, 1});
            break;
        case 2: {  // snowfield: a white peak and a snowy pine
            const std::vector<glm::vec2> peak = {{10, 66}, {42, 22}, {74, 66}};
            // The snow cap shares the peak's top corner, and its base lies on the slopes: at y =
            // 36 the left slope is at x = 42 - 32 * 14 / 44, about 31.8.
            const std::vector<glm::vec2> cap = {{32, 36}, {42, 22}, {52, 36}};
            p.fill(clipped([&](glm::vec2 q) { return polygon(q, peak); }), {0.55f, 0.62f, 0.78f, 1});
            p.fill(clipped([&](glm::vec2 q) { return polygon(q, cap); }), {1, 1, 1, 1});
            const std::vector<glm::vec2> pine = {{62, 76}, {72, 34}, {82, 76}};
            p.fill(clipped([&](glm::vec2 q) { return polygon(q, pine); }), {0.16f, 0.4f, 0.32f, 1});
            break;
        }
        case 3: {  // volcano: a dark cone spitting lava
            const std::vector<glm::vec2> cone = {{8, 72}, {38, 34}, {62, 34}, {92, 72}};
            p.fill(clipped([&](glm::vec2 q) { return polygon(q, cone); }), {0.26f, 0.17f, 0.15f, 1});
            p.fill(clipped([](glm::vec2 q) { return ellipse(q, {50, 34}, {12, 4}); }), {1.0f, 0.5f, 0.1f, 1});
            p.fill(clipped([](glm::vec2 q) { return capsule(q, {46, 36}, {40, 58}, 2.5f); }), {1.0f, 0.45f, 0.1f, 1});
            p.fill(clipped([](glm::vec2 q) { return circle(q, {54, 20}, 8); }), {0.35f, 0.32f, 0.34f, 1});
            break;
        }
        // Takes any index from 4 up, so a further environment shows this forest until it has its
        // own case.
        default: {  // night forest: a moon over dark firs
            p.fill(clipped([](glm::vec2 q) { return circle(q, {70, 24}, 10); }), {1.0f, 0.97f, 0.8f, 1});
            for (float x : {24.0f, 46.0f, 66.0f}) {
                const std::vector<glm::vec2> fir = {{x - 12, 76}, {x, 34}, {x + 12, 76}};
                p.fill(clipped([&](glm::vec2 q) { return polygon(q, fir); }), {0.08f, 0.2f, 0.2f, 1});
            }
            p.fill(clipped([](glm::vec2 q) { return circle(q, {56, 72}, 3); }), {0.4f, 1.0f, 0.9f, 1});
            break;
        }
    }
}

// A hero's portrait: the kind's icon on its colour, in a frame that turns from
// bronze to silver, gold and violet as the level grows.
void portrait(SpritePainter& p, int kind, int level) {
    using namespace sdf;
    const glm::vec4 kindColors[] = {{0.86f, 0.36f, 0.28f, 1}, {0.3f, 0.72f, 0.34f, 1}, {0.58f, 0.38f, 0.86f, 1}};
    const glm::vec4 frames[] = {
        {0.78f, 0.5f, 0.28f, 1}, {0.82f, 0.86f, 0.92f, 1}, {1.0f, 0.8f, 0.22f, 1}, {0.8f, 0.45f, 1.0f, 1}};
    // Three levels share a frame: 0 to 2 bronze, 3 to 5 silver, 6 to 8 gold. Level 9 gives index
    // 3, violet, and the std::min holds higher levels there.
    const glm::vec4 frameColor = frames[std::min(level / 3, 3)];
    p.fill([](glm::vec2 q) { return roundBox(q, {50, 50}, {48, 48}, 18); }, kInk);
    p.fill([](glm::vec2 q) { return roundBox(q, {50, 50}, {45, 45}, 15); }, frameColor);
    p.fillGradient(
        [](glm::vec2 q) {
            return roundBox(q, {50, 50}, {38, 38}, 10);
        },
        glm::mix(kindColors[kind], glm::vec4(1.0f), 0.45f), kindColors[kind], 12, 88);
    if (kind == 0) {
        icons::shield(p, {42, 54}, 44, kindColors[0]);
        icons::sword(p, {32, 80}, {76, 24}, 5);
    } else if (kind == 1) {
        icons::bow(p, {48, 50}, 62);
    } else {
        icons::wizardHat(p, {50, 56}, 62, kindColors[2]);
    }
}

}  // namespace

bool findPictureDesign(std::string_view name, SpriteDesign& out) {
    if (const int e = digitAfter(name, "map_", kEnvironmentCount); e >= 0) {
        out = SpriteDesign{};
        // Captured by value, because the painter outlives this call.
        out.paint = [e](SpritePainter& p) { mapPicture(p, e); };
        return true;
    }
    // "portrait_near_3": kind word and level 0..9.
    constexpr std::string_view prefix = "portrait_";
    if (name.substr(0, prefix.size()) != prefix) return false;
    const std::string_view rest = name.substr(prefix.size());
    const std::string_view words[] = {"near_", "far_", "phep_"};
    for (int kind = 0; kind < 3; ++kind) {
        // No word is the start of another, so at most one kind fits. Once it does, a bad level
        // ends the search with false.
        if (rest.substr(0, words[kind].size()) != words[kind]) continue;
        const std::string_view digits = rest.substr(words[kind].size());
        int level = -1;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
        // The end check refuses trailing text such as "3x", and ec catches an empty or overflowing
        // number. The range matters because portrait uses the level as an array index after
        // dividing it.
        if (ec != std::errc() || end != digits.data() + digits.size() || level < 0 || level > 9) return false;
        out = SpriteDesign{};
        out.paint = [kind, level](SpritePainter& p) { portrait(p, kind, level); };
        return true;
    }
    return false;
}

}  // namespace frontend
