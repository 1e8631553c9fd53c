#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "frontend/art/meshes/mesh_catalog.h"
#include "frontend/mesh/mesh_builder.h"

namespace frontend::meshes {

namespace {

const glm::vec4 kGunMetal{0.22f, 0.23f, 0.26f, 1};
const glm::vec4 kJoint{0.32f, 0.33f, 0.37f, 1};
const glm::vec4 kHazard{1.0f, 0.78f, 0.12f, 1};
const glm::vec4 kGlass{0.30f, 0.62f, 0.92f, 1};
const glm::vec4 kWhite{0.96f, 0.96f, 0.94f, 1};
const glm::vec4 kRed{0.88f, 0.16f, 0.14f, 1};
const glm::vec4 kNavy{0.14f, 0.22f, 0.50f, 1};
const glm::vec4 kWood{0.66f, 0.44f, 0.22f, 1};
const glm::vec4 kGold{1.0f, 0.82f, 0.25f, 1};
const glm::vec4 kHotCore{1.0f, 0.97f, 0.80f, 1};
const glm::vec4 kDarker{0.62f, 0.62f, 0.62f, 1};  // a darker shade of the object's colour

// Models are built in the object's own metres (its MeshRenderer size) and squeezed
// into the unit mesh, so the renderer's scale brings back their proportions.
void designIn(MeshBuilder& b, glm::vec3 size) { b.push(glm::scale(glm::mat4(1.0f), 1.0f / size)); }

// A convex outline in x/z extruded from y0 up to y1: wings, fins, plates.
void prism(MeshBuilder& b, const std::vector<glm::vec2>& outline, float y0, float y1) {
    glm::vec2 c(0.0f);
    for (const glm::vec2& p : outline) c += p;
    c /= static_cast<float>(outline.size());
    const glm::vec3 inside(c.x, (y0 + y1) * 0.5f, c.y);
    const size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        const glm::vec2 p = outline[i];
        const glm::vec2 q = outline[(i + 1) % n];
        b.solidTri({c.x, y1, c.y}, {p.x, y1, p.y}, {q.x, y1, q.y}, inside);
        b.solidTri({c.x, y0, c.y}, {p.x, y0, p.y}, {q.x, y0, q.y}, inside);
        b.solidTri({p.x, y0, p.y}, {q.x, y0, q.y}, {q.x, y1, q.y}, inside);
        b.solidTri({p.x, y0, p.y}, {q.x, y1, q.y}, {p.x, y1, p.y}, inside);
    }
}

// The same outline mirrored across x = 0, for the left wing of a right one.
std::vector<glm::vec2> mirrored(std::vector<glm::vec2> outline) {
    for (glm::vec2& p : outline) p.x = -p.x;
    return outline;
}


// A round part laid along +z (frustum, cone) from `base`.
void alongZ(MeshBuilder& b, glm::vec3 base, float r0, float r1, float length, int segments) {
    b.pushTurn(base, {1, 0, 0}, 90.0f);
    b.frustum({0, 0, 0}, r0, r1, length, segments);
    b.pop();
}

// A hexagonal ice crystal from `base`, leaning by `tilt` degrees about `axis`.
void crystal(MeshBuilder& b, glm::vec3 base, glm::vec3 axis, float tilt, float radius, float height) {
    b.pushTurn(base, axis, tilt);
    b.frustum({0, 0, 0}, radius * 0.8f, radius, height * 0.7f, 6);
    b.cone({0, height * 0.7f, 0}, radius, height * 0.3f, 6);
    b.pop();
}

}  // namespace

// The gun robot, 1.0 x 1.7 x 0.8, facing +z: stubby legs under a squat armoured hull,
// a visor head, and a gun pod on each shoulder whose barrels end where the game puts
// the muzzle flashes (0.55 to either side, 0.8 above the model's centre, 0.55 ahead).
Mesh robot() {
    Mesh m;
    MeshBuilder b(m);
    designIn(b, {1.0f, 1.7f, 0.8f});
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * 0.2f;
        b.fixed(kGunMetal).box({x, -0.78f, 0.04f}, {0.26f, 0.14f, 0.46f});
        b.fixed(kHazard).box({x, -0.78f, 0.275f}, {0.2f, 0.05f, 0.02f});
        b.tinted(kDarker).box({x, -0.55f, 0}, {0.18f, 0.34f, 0.22f});
        b.fixed(kJoint).sphere({x, -0.62f, 0.02f}, glm::vec3(0.1f), 8, 5);
    }
    b.fixed(kJoint).box({0, -0.36f, 0}, {0.5f, 0.12f, 0.32f});

    // Hull: a wide box with a thick front plate, hazard stripes and a glowing core.
    b.tinted().box({0, -0.02f, 0}, {0.76f, 0.56f, 0.58f});
    b.tinted(kDarker).box({0, -0.06f, 0.3f}, {0.58f, 0.4f, 0.05f});
    b.tinted(kDarker).box({0, 0.275f, 0}, {0.8f, 0.05f, 0.62f});
    for (float side : {-1.0f, 1.0f}) {
        b.fixed(kHazard).box({side * 0.22f, -0.2f, 0.33f}, {0.08f, 0.06f, 0.02f});
        b.fixed(kGunMetal).box({side * 0.22f, -0.2f, 0.325f}, {0.14f, 0.08f, 0.012f});
        b.tinted(kDarker).box({side * 0.39f, -0.05f, 0}, {0.05f, 0.46f, 0.5f});
    }
    b.unlit(true).fixed({0.45f, 0.95f, 1.0f, 1}).sphere({0, 0.04f, 0.33f}, {0.08f, 0.08f, 0.03f}, 10, 4);
    b.unlit(false);

    // Back: a power pack with two exhaust stacks and cooling vents, the side the
    // player mostly sees.
    b.fixed(kGunMetal).box({0, 0.02f, -0.33f}, {0.48f, 0.42f, 0.1f});
    for (int i = 0; i < 3; ++i) {
        b.fixed(kJoint).box({0, -0.1f + 0.09f * static_cast<float>(i), -0.385f}, {0.36f, 0.035f, 0.015f});
    }
    b.fixed(kHazard).box({0, 0.2f, -0.385f}, {0.4f, 0.04f, 0.012f});
    for (float side : {-1.0f, 1.0f}) {
        b.fixed(kJoint).frustum({side * 0.15f, 0.2f, -0.33f}, 0.05f, 0.045f, 0.22f, 8);
        b.unlit(true).fixed({1.0f, 0.55f, 0.15f, 1}).flatDisc({side * 0.15f, 0.425f, -0.33f}, 0.035f, 8);
        b.unlit(false);
    }

    // Head with a red visor and an antenna.
    b.tinted().box({0, 0.4f, 0.0f}, {0.34f, 0.2f, 0.32f});
    b.fixed(kGunMetal).box({0, 0.41f, 0.165f}, {0.28f, 0.09f, 0.02f});
    b.unlit(true).fixed({1.0f, 0.22f, 0.18f, 1}).box({0, 0.41f, 0.178f}, {0.22f, 0.045f, 0.012f});
    b.unlit(false);
    b.fixed(kJoint).box({0.11f, 0.58f, -0.08f}, {0.025f, 0.18f, 0.025f});
    b.unlit(true).fixed(kRed).sphere({0.11f, 0.68f, -0.08f}, glm::vec3(0.03f), 6, 3);
    b.unlit(false);

    // Shoulders, arms and the gun pods.
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * 0.5f;
        b.fixed(kJoint).sphere({side * 0.42f, 0.28f, 0}, glm::vec3(0.13f), 8, 5);
        b.fixed(kGunMetal).box({side * 0.47f, 0.52f, 0}, {0.11f, 0.42f, 0.13f});
        b.tinted().box({x, 0.8f, 0.02f}, {0.2f, 0.2f, 0.42f});
        b.fixed(kHazard).box({x, 0.905f, 0.02f}, {0.14f, 0.012f, 0.3f});
        b.fixed(kGunMetal).box({x, 0.8f, 0.24f}, {0.14f, 0.14f, 0.04f});
        b.fixed(kGunMetal);
        alongZ(b, {x, 0.8f, 0.24f}, 0.045f, 0.045f, 0.28f, 10);
        b.fixed(kJoint);
        alongZ(b, {x, 0.8f, 0.48f}, 0.06f, 0.06f, 0.07f, 10);
    }
    return m;
}

// A tracer round: a glowing streak along +z around a white-hot core.
Mesh bullet() {
    Mesh m;
    MeshBuilder b(m);
    b.unlit(true);
    b.tinted({1, 1, 1, 0.55f}).sphere({0, 0, -0.05f}, {0.3f, 0.3f, 0.55f}, 10, 6);
    b.fixed(kHotCore).sphere({0, 0, 0.05f}, {0.16f, 0.16f, 0.4f}, 8, 5);
    return m;
}

// A muzzle flash seen round the barrel: a star of short rays across the barrel's axis
// and one long tongue of fire along +z.
Mesh muzzleFlash() {
    Mesh m;
    MeshBuilder b(m);
    b.unlit(true);
    constexpr int rays = 6;
    for (int i = 0; i < rays; ++i) {
        const float a = glm::two_pi<float>() * (static_cast<float>(i) + 0.5f) / rays;
        b.tinted();
        spike(b, {0, 0, -0.1f}, glm::normalize(glm::vec3(std::cos(a), std::sin(a), 0.45f)), 0.48f, 0.07f);
    }
    b.tinted();
    spike(b, {0, 0, -0.2f}, {0, 0, 1}, 0.7f, 0.12f);
    b.fixed(kHotCore).sphere({0, 0, -0.1f}, {0.17f, 0.17f, 0.2f}, 8, 5);
    return m;
}

// A jet fighter, 1.6 x 0.4 x 1.4, nose along +z, as the player sees it from behind
// and above: slim fuselage, swept wings with roundels, twin tailplanes, a fin and a
// glowing exhaust.
Mesh fighterPlane() {
    Mesh m;
    MeshBuilder b(m);
    designIn(b, {1.6f, 0.4f, 1.4f});
    b.tinted().sphere({0, 0, -0.04f}, {0.13f, 0.11f, 0.6f}, 14, 8);
    b.tinted(kDarker);
    alongZ(b, {0, 0, 0.42f}, 0.085f, 0.0f, 0.28f, 12);
    b.fixed(kGlass).sphere({0, 0.085f, 0.2f}, {0.065f, 0.06f, 0.16f}, 10, 5);
    b.fixed(kWhite).sphere({0.015f, 0.12f, 0.24f}, {0.02f, 0.015f, 0.06f}, 6, 3);
    for (float side : {-1.0f, 1.0f}) {
        b.fixed(kGunMetal).box({side * 0.12f, -0.01f, 0.05f}, {0.06f, 0.08f, 0.22f});
    }

    const std::vector<glm::vec2> wing = {{0.1f, 0.22f}, {0.78f, -0.2f}, {0.78f, -0.32f}, {0.1f, -0.3f}};
    const std::vector<glm::vec2> tail = {{0.08f, -0.42f}, {0.34f, -0.6f}, {0.34f, -0.68f}, {0.08f, -0.64f}};
    for (const auto& outline : {wing, mirrored(wing)}) {
        b.tinted();
        prism(b, outline, -0.035f, 0.0f);
    }
    for (const auto& outline : {tail, mirrored(tail)}) {
        b.tinted(kDarker);
        prism(b, outline, -0.02f, 0.0f);
    }
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * 0.5f;
        b.fixed(kNavy).flatDisc({x, 0.004f, -0.15f}, 0.075f, 14);
        b.fixed(kWhite).flatDisc({x, 0.007f, -0.15f}, 0.05f, 14);
        b.fixed(kRed).flatDisc({x, 0.01f, -0.15f}, 0.026f, 12);
        b.fixed(kRed).box({side * 0.76f, 0.0f, -0.27f}, {0.04f, 0.04f, 0.12f});
        b.fixed(kWhite);
        alongZ(b, {side * 0.42f, -0.07f, -0.22f}, 0.025f, 0.025f, 0.3f, 8);
        b.fixed(kRed);
        alongZ(b, {side * 0.42f, -0.07f, 0.08f}, 0.025f, 0.0f, 0.06f, 8);
    }

    // The fin stands on the fuselage's back: its outline is drawn in the fin's own
    // x (height) and z, turned upright.
    b.pushTurn({0, 0.06f, 0}, {0, 0, 1}, 90.0f);
    b.tinted(kDarker);
    prism(b, {{0.0f, -0.3f}, {0.14f, -0.52f}, {0.14f, -0.62f}, {0.0f, -0.62f}}, -0.014f, 0.014f);
    b.fixed(kRed);
    prism(b, {{0.1f, -0.46f}, {0.14f, -0.52f}, {0.14f, -0.62f}, {0.1f, -0.62f}}, -0.018f, 0.018f);
    b.pop();

    b.fixed(kGunMetal);
    alongZ(b, {0, 0, -0.68f}, 0.075f, 0.09f, 0.08f, 12);
    b.unlit(true).fixed({1.0f, 0.58f, 0.18f, 0.95f});
    b.pushTurn({0, 0, -0.66f}, {1, 0, 0}, -90.0f);
    b.cone({0, 0, 0}, 0.065f, 0.14f, 10);
    b.pop();
    b.fixed(kHotCore).sphere({0, 0, -0.68f}, glm::vec3(0.04f), 6, 3);
    return m;
}

// A bomb falling nose first: a fat body, a yellow band and four tail fins on top.
Mesh bomb() {
    Mesh m;
    MeshBuilder b(m);
    b.tinted().sphere({0, -0.08f, 0}, {0.26f, 0.36f, 0.26f}, 12, 8);
    b.fixed(kHazard).frustum({0, -0.14f, 0}, 0.255f, 0.262f, 0.07f, 12);
    b.tinted().frustum({0, 0.1f, 0}, 0.2f, 0.08f, 0.26f, 10);
    b.fixed(kRed).sphere({0, -0.42f, 0}, glm::vec3(0.06f), 6, 3);
    for (int i = 0; i < 4; ++i) {
        b.pushAt({0, 0, 0}, 45.0f + 90.0f * static_cast<float>(i));
        b.tinted(kDarker).box({0.15f, 0.36f, 0}, {0.2f, 0.24f, 0.035f});
        b.pop();
    }
    b.tinted(kDarker).torus({0, 0.44f, 0}, 0.16f, 0.025f, 12, 4);
    return m;
}

// A fireball: a white-hot heart inside puffs of flame in the renderer's colour, with
// tongues of fire thrown out and a ring of smoke-edged fire along the ground.
Mesh explosion() {
    Mesh m;
    MeshBuilder b(m);
    b.unlit(true);
    const glm::vec3 puffs[] = {{0.14f, 0.05f, 0.1f},   {-0.15f, 0.08f, 0.05f}, {0.0f, 0.18f, -0.12f},
                               {0.05f, -0.1f, -0.16f}, {-0.06f, -0.06f, 0.16f}, {0.0f, 0.22f, 0.1f}};
    for (const glm::vec3& p : puffs) b.tinted({1, 1, 1, 0.5f}).sphere(p * 1.4f, glm::vec3(0.17f), 8, 5);
    b.tinted({1, 1, 1, 0.3f}).sphere({0, 0.04f, 0}, glm::vec3(0.38f), 12, 7);
    const glm::vec3 dirs[] = {{1, 0.3f, 0},    {-1, 0.4f, 0.1f}, {0.1f, 1, 0},        {0, 0.3f, 1},
                              {0, 0.4f, -1},   {0.7f, 0.8f, 0.5f}, {-0.6f, 0.7f, -0.5f}, {0.6f, 0.3f, -0.7f},
                              {-0.7f, 0.2f, 0.7f}, {0.5f, -0.5f, 0.6f}, {-0.5f, -0.4f, -0.5f}};
    for (const glm::vec3& d : dirs) {
        b.tinted();
        spike(b, {0, 0, 0}, glm::normalize(d), 0.5f, 0.075f);
    }
    b.fixed({1.0f, 0.93f, 0.55f, 0.7f}).sphere({0, 0.03f, 0}, glm::vec3(0.26f), 10, 6);
    b.fixed(kHotCore).sphere({0, 0.03f, 0}, glm::vec3(0.16f), 8, 5);
    b.tinted({1, 1, 1, 0.6f}).torus({0, -0.3f, 0}, 0.36f, 0.05f, 18, 4);
    return m;
}

// An ice shell around a frozen unit: pale translucent crystals rising from the ground
// round its body, leaning in, with a few smaller ones at its shoulders.
Mesh freeze() {
    Mesh m;
    MeshBuilder b(m);
    constexpr int shards = 9;
    for (int i = 0; i < shards; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / shards;
        const glm::vec3 out(std::cos(a), 0.0f, std::sin(a));
        const glm::vec3 axis(-out.z, 0.0f, out.x);  // tangent: positive tilt leans inward
        const float tall = (i % 3 == 0) ? 0.95f : (i % 3 == 1 ? 0.78f : 0.62f);
        b.tinted(i % 2 == 0 ? glm::vec4(1.0f) : glm::vec4(0.85f, 0.92f, 1.0f, 0.9f));
        crystal(b, out * 0.34f + glm::vec3(0, -0.5f, 0), axis, -12.0f, 0.11f, tall);
    }
    for (int i = 0; i < 5; ++i) {
        const float a = glm::two_pi<float>() * (static_cast<float>(i) + 0.3f) / 5;
        const glm::vec3 out(std::cos(a), 0.0f, std::sin(a));
        const glm::vec3 axis(-out.z, 0.0f, out.x);
        b.tinted({1.0f, 1.0f, 1.0f, 0.85f});
        crystal(b, out * 0.22f + glm::vec3(0, 0.1f, 0), axis, 35.0f, 0.07f, 0.36f);
    }
    // A faint hexagonal shell holds the crystals together as one block of ice.
    b.tinted({1.0f, 1.0f, 1.0f, 0.45f}).frustum({0, -0.5f, 0}, 0.4f, 0.34f, 0.78f, 6);
    // Frost at the feet and a pale glint on the crystals' faces.
    b.tinted({1.0f, 1.0f, 1.0f, 0.8f}).frustum({0, -0.5f, 0}, 0.48f, 0.4f, 0.06f, 14);
    b.unlit(true).fixed({0.92f, 0.97f, 1.0f, 0.55f});
    for (int i = 0; i < shards; i += 2) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / shards;
        b.sphere(glm::vec3(std::cos(a) * 0.36f, -0.05f, std::sin(a) * 0.36f), glm::vec3(0.03f), 4, 2);
    }
    return m;
}

// The friendly supply plane, 1.3 x 0.45 x 1.5, nose along +z: a chubby propeller
// plane in the renderer's colour with bright yellow wings, carrying a hero's crate
// slung under its belly.
Mesh planeHero() {
    Mesh m;
    MeshBuilder b(m);
    designIn(b, {1.3f, 0.45f, 1.5f});
    const glm::vec4 wingYellow{1.0f, 0.86f, 0.22f, 1};
    b.tinted().sphere({0, 0.04f, -0.02f}, {0.15f, 0.14f, 0.56f}, 14, 8);
    b.fixed(kWhite);
    alongZ(b, {0, 0.04f, 0.36f}, 0.15f, 0.13f, 0.16f, 14);
    b.fixed(kRed);
    alongZ(b, {0, 0.04f, 0.43f}, 0.155f, 0.14f, 0.05f, 14);
    b.fixed(kGold);
    alongZ(b, {0, 0.04f, 0.52f}, 0.055f, 0.0f, 0.1f, 10);
    b.fixed(kGlass).sphere({0, 0.15f, 0.14f}, {0.085f, 0.075f, 0.13f}, 10, 5);

    // Propeller: two crossed blades with yellow tips and a faint spinning disc.
    b.pushTurn({0, 0.04f, 0.57f}, {0, 0, 1}, 30.0f);
    for (int i = 0; i < 2; ++i) {
        b.pushTurn({0, 0, 0}, {0, 0, 1}, 90.0f * static_cast<float>(i));
        b.fixed(kGunMetal).box({0, 0, 0}, {0.035f, 0.36f, 0.015f});
        for (float end : {-1.0f, 1.0f}) b.fixed(wingYellow).box({0, end * 0.165f, 0.002f}, {0.037f, 0.04f, 0.017f});
        b.pop();
    }
    b.pop();
    b.pushTurn({0, 0.04f, 0.575f}, {1, 0, 0}, 90.0f);
    b.twoSided(true).fixed({1, 1, 1, 0.22f}).flatDisc({0, 0, 0}, 0.2f, 16);
    b.twoSided(false);
    b.pop();

    // High straight wings with red tips, a tailplane and a fin.
    const std::vector<glm::vec2> wing = {{0.08f, 0.2f}, {0.64f, 0.16f}, {0.64f, -0.06f}, {0.08f, -0.08f}};
    for (const auto& outline : {wing, mirrored(wing)}) {
        b.fixed(wingYellow);
        prism(b, outline, 0.12f, 0.16f);
    }
    for (float side : {-1.0f, 1.0f}) {
        b.fixed(kRed).box({side * 0.6f, 0.14f, 0.05f}, {0.08f, 0.045f, 0.27f});
        b.fixed(kWhite).flatDisc({side * 0.36f, 0.163f, 0.06f}, 0.07f, 14);
        b.fixed(kRed).flatDisc({side * 0.36f, 0.166f, 0.06f}, 0.035f, 12);
        b.fixed(kGunMetal).box({side * 0.2f, 0.06f, 0.05f}, {0.02f, 0.12f, 0.02f});
    }
    const std::vector<glm::vec2> tail = {{0.05f, -0.46f}, {0.26f, -0.52f}, {0.26f, -0.62f}, {0.05f, -0.62f}};
    for (const auto& outline : {tail, mirrored(tail)}) {
        b.fixed(wingYellow);
        prism(b, outline, 0.04f, 0.065f);
    }
    b.pushTurn({0, 0.1f, 0}, {0, 0, 1}, 90.0f);
    b.fixed(kRed);
    prism(b, {{0.0f, -0.38f}, {0.14f, -0.5f}, {0.14f, -0.6f}, {0.0f, -0.6f}}, -0.016f, 0.016f);
    b.pop();

    // The hero crate on two straps: wood with gold bands and a blue shield emblem.
    for (float z : {-0.1f, 0.1f}) b.fixed(kGunMetal).box({0, -0.12f, z}, {0.02f, 0.1f, 0.02f});
    b.fixed(kWood).box({0, -0.27f, 0}, {0.3f, 0.22f, 0.3f});
    for (float z : {-0.1f, 0.1f}) b.fixed(kGold).box({0, -0.27f, z}, {0.32f, 0.235f, 0.035f});
    b.fixed(kGold).box({0, -0.155f, 0}, {0.32f, 0.012f, 0.32f});
    for (float side : {-1.0f, 1.0f}) {
        b.fixed(kNavy).box({side * 0.155f, -0.27f, 0}, {0.012f, 0.12f, 0.1f});
        b.fixed(kWhite).box({side * 0.162f, -0.26f, 0}, {0.008f, 0.07f, 0.025f});
    }
    return m;
}

}  // namespace frontend::meshes
