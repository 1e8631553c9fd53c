// Which pixels two recorded frames can differ in.
#ifdef MF_HAVE_FRONTEND

#include "frontend/pacing/frame_record.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using frontend::FrameRecord;
using frontend::PixelRect;

// One recorded item: `digest` stands for what is drawn and `pixels` for where. The test picks
// digests by hand, so equal numbers mean the same drawing.
struct Drawn {
    uint64_t digest;
    PixelRect pixels;
};

// Items are added in list order, and that order is part of the record: swapping two of them counts
// as a change.
FrameRecord recordOf(const std::vector<Drawn>& items) {
    FrameRecord r;
    for (const Drawn& d : items) r.addItem(d.digest, d.pixels);
    return r;
}

const Drawn kSky{1, {0, 0, 540, 960}};
const Drawn kHero{2, {100, 200, 150, 260}};
// The hero four pixels to the right, under a new digest. Old and new places together span x from
// 100 to 154, the damage expected of a move.
const Drawn kHeroMoved{3, {104, 200, 154, 260}};
const Drawn kButton{4, {300, 800, 400, 850}};
// Lies just above the hero (y 180 to 196 against 200 to 260) without touching it, so boxes
// covering both start at y 180 and end at y 260.
const Drawn kLabel{5, {110, 180, 140, 196}};

TEST(FrameRecordDamage, CoversWhatChangedAndOnlyThat) {
    const struct {
        const char* what;
        std::vector<Drawn> before, after;
        std::optional<PixelRect> damage;
    } cases[] = {
        {"the same frame", {kSky, kHero, kButton}, {kSky, kHero, kButton}, std::nullopt},
        {"a moved item: both places",
         {kSky, kHero, kButton},
         {kSky, kHeroMoved, kButton},
         PixelRect{100, 200, 154, 260}},
        {"an item added", {kSky, kHero}, {kSky, kHero, kLabel}, kLabel.pixels},
        {"an item gone", {kSky, kHero, kLabel, kButton}, {kSky, kHero, kButton}, kLabel.pixels},
        {"two items drawn the other way round",
         {kSky, kHero, kLabel},
         {kSky, kLabel, kHero},
         PixelRect{100, 180, 150, 260}},
        {"a moved item and one gone",
         {kSky, kHero, kLabel, kButton},
         {kSky, kHeroMoved, kButton},
         PixelRect{100, 180, 154, 260}},
        {"the first item changed: everything over it too",
         {kSky, kHero},
         {{9, {0, 0, 540, 960}}, kHero},
         PixelRect{0, 0, 540, 960}},
        {"the same item twice, one copy gone", {kSky, kHero, kHero}, {kSky, kHero}, kHero.pixels},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The newer record is asked, with the older one as the argument.
        const auto damage = recordOf(c.after).damage(recordOf(c.before));
        // Once both sides agree on having a value, the check on `damage` alone also covers reading
        // `c.damage`.
        ASSERT_EQ(damage.has_value(), c.damage.has_value());
        if (damage) {
            EXPECT_EQ(damage->x0, c.damage->x0);
            EXPECT_EQ(damage->y0, c.damage->y0);
            EXPECT_EQ(damage->x1, c.damage->x1);
            EXPECT_EQ(damage->y1, c.damage->y1);
        }
    }
}

// Geometry is known by everything that decides its pixels.
TEST(FrameRecordDamage, GeometryDiffersByCornersColourTextureAndBlend) {
    auto vertex = [](float x, float y, Uint8 red) { return SDL_Vertex{{x, y}, {red, 0, 0, 255}, {0.0f, 0.0f}}; };
    const std::vector<SDL_Vertex> quad = {vertex(10, 10, 200), vertex(30, 10, 200), vertex(30, 20, 200),
                                          vertex(10, 20, 200)};
    const std::vector<int> indices = {0, 1, 2, 0, 2, 3};
    // The corners come in by value, so every record is built from its own copy at its own address.
    // Two records of the same quad can match only by content.
    auto one = [&](std::vector<SDL_Vertex> v, SDL_Texture* texture, SDL_BlendMode blend) {
        FrameRecord r;
        r.addGeometry(texture, v, indices, blend);
        return r;
    };
    const FrameRecord base = one(quad, nullptr, SDL_BLENDMODE_BLEND);
    EXPECT_FALSE(one(quad, nullptr, SDL_BLENDMODE_BLEND).damage(base));
    std::vector<SDL_Vertex> redder = quad;
    // One step of red, 200 to 201, in a single corner is the smallest colour change there is, and
    // it must still count.
    redder[2].color.r = 201;
    std::vector<SDL_Vertex> moved = quad;
    moved[1].position.x = 31.5f;
    // No texture lives at this address. It serves only as a value different from null, so
    // recording geometry must never look inside the texture.
    auto* texture = reinterpret_cast<SDL_Texture*>(static_cast<uintptr_t>(0x1000));
    // Each record departs from `base` in one respect only, so one that shows no damage points to
    // the property that was left out.
    const FrameRecord changed[] = {one(redder, nullptr, SDL_BLENDMODE_BLEND), one(moved, nullptr, SDL_BLENDMODE_BLEND),
                                   one(quad, texture, SDL_BLENDMODE_BLEND), one(quad, nullptr, SDL_BLENDMODE_NONE)};
    for (const FrameRecord& r : changed) {
        // The unchanged quad spans 10 to 30 across and 10 to 20 down; one pixel more on each side
        // gives the limits 9, 9, 31 and 21. A larger box passes too.
        const auto damage = r.damage(base);
        ASSERT_TRUE(damage);
        // Every pixel the quad can touch, with a pixel to spare for rounding.
        EXPECT_LE(damage->x0, 9);
        EXPECT_LE(damage->y0, 9);
        EXPECT_GE(damage->x1, 31);
        EXPECT_GE(damage->y1, 21);
    }
}

}  // namespace

#endif  // MF_HAVE_FRONTEND
