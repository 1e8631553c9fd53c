// Painted sprites kept between runs: keyed by what their design draws, read back
// only while the key matches, painted again past anything damaged.
#ifdef MF_HAVE_FRONTEND

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/files/file_cache.h"
#include "engine/log/log.h"
#include "frontend/art/sprites/sprite_catalog.h"
#include "frontend/sprites/sprite_atlas.h"
#include "support/temp_dir.h"

namespace {

using frontend::SpriteDesign;
using frontend::SpritePainter;

// A filled circle in the middle of the design. The closure copies its values, so the design can be
// painted after this function returns.
SpriteDesign disc(glm::vec4 colour, float radius, glm::vec2 size = {100, 100}) {
    SpriteDesign d;
    d.size = size;
    d.paint = [=](SpritePainter& p) {
        p.fill([=](glm::vec2 q) { return frontend::sdf::circle(q, size * 0.5f, radius); }, colour);
    };
    return d;
}

// Colour and radius are hidden inside the paint closure, so a key can tell them apart only by
// running it and taking in the calls it makes.
TEST(SpriteKey, ChangesWithWhatTheDesignPaints) {
    const glm::vec4 red{0.9f, 0.2f, 0.1f, 1.0f};
    const SpriteDesign base = disc(red, 40);
    const uint64_t key = frontend::spriteKey(base, false);
    EXPECT_EQ(frontend::spriteKey(disc(red, 40), false), key);  // the same drawing made again
    SpriteDesign outlined = base;
    // Captures base by reference, so base has to outlive this design; it repeats base's drawing
    // and adds one fill.
    outlined.paint = [&](SpritePainter& p) {
        base.paint(p);
        p.fill([](glm::vec2 q) { return frontend::sdf::ring(q, {50, 50}, 40, 2); }, {0, 0, 0, 1});
    };
    SpriteDesign framed = base;
    framed.border = 20;  // how it is stretched, not what is painted
    const struct {
        const char* what;
        SpriteDesign design;
        bool grey;
        // Whether the key should equal the one of the plain red disc in colour.
        bool same;
    } cases[] = {
        {"another colour", disc({0.9f, 0.2f, 0.11f, 1.0f}, 40), false, false},
        {"a shape a hair larger", disc(red, 40.01f), false, false},
        {"another design size", disc(red, 40, {100, 101}), false, false},
        {"one more call", outlined, false, false},
        {"the grey copy", base, true, false},
        {"another border", framed, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(frontend::spriteKey(c.design, c.grey) == key, c.same) << c.what;
    }
}

// The game's own designs differ from one another.
TEST(SpriteKey, TheCatalogsDesignsAllDiffer) {
    const char* names[] = {"panel", "pill", "button_buy", "button_green", "icon_coin", "icon_near", "icon_far", "star"};
    std::vector<uint64_t> keys;
    for (const char* name : names) {
        SpriteDesign d;
        ASSERT_TRUE(frontend::findSpriteDesign(name, d)) << name;
        const uint64_t k = frontend::spriteKey(d, false);
        // Compares against the keys gathered so far, so every pair is checked once: 28 comparisons
        // for the eight names.
        for (uint64_t other : keys) EXPECT_NE(k, other) << name;
        keys.push_back(k);
    }
}

// An atlas over an SDL software renderer (no window), with its cache in a folder.
class AtlasRun {
public:
    // The cache is built with the log, so log_ is declared before cache_; the atlas comes last
    // because it needs the renderer and the cache.
    explicit AtlasRun(const std::filesystem::path& folder) : cache_(folder, log_) {
        log_.setEchoToStderr(false);
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 300, 300, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        atlas_ = std::make_unique<frontend::SpriteAtlas>(renderer_, log_, &cache_);
    }
    ~AtlasRun() {
        // Torn down in reverse order of use: the atlas works with the renderer's textures, and the
        // renderer draws into the surface.
        atlas_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    frontend::SpriteAtlas& atlas() { return *atlas_; }
    eng::FileCache& cache() { return cache_; }
    eng::Log& log() { return log_; }

    // Every level of the sprite copied side by side onto black: what drawing it shows.
    std::vector<uint32_t> pixels(const std::string& name, bool grey = false) {
        // Clearing first keeps an earlier call's picture out of this one, so two results can be
        // compared whole.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        int x = 0;
        for (const frontend::SpriteLevel& l : atlas_->get(name, grey).levels) {
            const SDL_Rect to{x, 0, l.width, l.height};
            SDL_RenderCopy(renderer_, l.texture, nullptr, &to);
            x += l.width;
        }
        // SDL may batch the copies; the flush makes sure they are in the surface before its memory
        // is read.
        SDL_RenderFlush(renderer_);
        const auto* p = static_cast<const uint32_t*>(surface_->pixels);
        // Rows of 300 four-byte pixels have no padding between them, so the surface can be copied
        // as one flat run.
        return std::vector<uint32_t>(p, p + 300 * 300);
    }

private:
    eng::Log log_;
    eng::FileCache cache_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<frontend::SpriteAtlas> atlas_;
};

// The colour and grey copies are painted and cached separately, hence counts of 2. The first run
// ends before the second opens the folder, so the pictures can reach it only through the files.
TEST(SpriteCache, ASecondRunReadsThePicturesTheFirstPainted) {
    test_support::TempDir dir;
    std::vector<uint32_t> painted, greyPainted;
    {
        AtlasRun first(dir / "cache");
        painted = first.pixels("icon_coin");
        greyPainted = first.pixels("icon_coin", true);
        EXPECT_EQ(first.atlas().painted(), 2);
        EXPECT_EQ(first.atlas().fromCache(), 0);
    }
    AtlasRun second(dir / "cache");
    EXPECT_EQ(second.pixels("icon_coin"), painted);
    EXPECT_EQ(second.pixels("icon_coin", true), greyPainted);
    // Guards against the grey request being answered with the coloured picture, which the two
    // equalities above would not notice.
    EXPECT_NE(painted, greyPainted);
    EXPECT_EQ(second.atlas().painted(), 0);
    EXPECT_EQ(second.atlas().fromCache(), 2);
}

// Every case damages the stored star, then a run has to paint it again and a later run has to read
// it back. That rewrite also leaves a whole file for the next case to spoil.
TEST(SpriteCache, AStaleOrDamagedPictureIsPaintedAgainAndReplaced) {
    test_support::TempDir dir;
    std::vector<uint32_t> painted;
    {
        AtlasRun first(dir / "cache");
        painted = first.pixels("star");
    }
    // The temporary run serves only to ask where the star is kept, so the last two cases can
    // damage that file directly.
    const std::filesystem::path file = AtlasRun(dir / "cache").cache().pathOf("sprites", "star");
    // 32 x 32 pixels of 4 bytes make 4096 bytes, so the plane is consistent in itself and has to
    // be refused for other reasons.
    const std::vector<uint8_t> other(4 * 32 * 32, 0x7f);
    const eng::CachePlane wrongPlane{32, 32, 4, other};
    const struct {
        const char* what;
        std::function<void(AtlasRun&)> spoil;
    } cases[] = {
        // What an older design of the star would have left: another key.
        {"made for another recipe",
         [&](AtlasRun& r) {
             SpriteDesign d;
             frontend::findSpriteDesign("star", d);
             // Adding 1 guarantees a key that differs from the current one, under the same group
             // and name, so it takes the place of the good entry.
             r.cache().store("sprites", "star", frontend::spriteKey(d, false) + 1, std::span(&wrongPlane, 1));
         }},
        // The right key with planes that are not this design's levels.
        {"the wrong levels",
         [&](AtlasRun& r) {
             SpriteDesign d;
             frontend::findSpriteDesign("star", d);
             // Here the key matches, so the key check alone would accept the entry; the planes
             // have to be compared with the design's levels as well.
             r.cache().store("sprites", "star", frontend::spriteKey(d, false), std::span(&wrongPlane, 1));
         }},
        {"cut short", [&](AtlasRun&) { std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2); }},
        {"garbage", [&](AtlasRun&) { std::ofstream(file, std::ios::trunc) << "garbage"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            AtlasRun spoiler(dir / "cache");
            c.spoil(spoiler);
        }
        {
            AtlasRun run(dir / "cache");
            EXPECT_EQ(run.pixels("star"), painted);
            // One painting shows that the spoiled entry was not used; the pixels alone could not
            // tell where the picture came from.
            EXPECT_EQ(run.atlas().painted(), 1);
        }
        AtlasRun after(dir / "cache");
        EXPECT_EQ(after.pixels("star"), painted);
        EXPECT_EQ(after.atlas().fromCache(), 1);  // written again whole
    }
}

TEST(SpriteCache, WithNoPlaceToKeepThemPicturesAreStillPainted) {
    test_support::TempDir dir;
    // A plain file stands where the cache folder should be, so nothing can be stored under it.
    std::ofstream(dir / "file") << "not a folder";
    std::vector<uint32_t> painted;
    {
        AtlasRun reference(dir / "fresh");
        painted = reference.pixels("icon_coin");
    }
    // The second pass shows that nothing was kept from the first: it paints again, gets the same
    // pixels, and logs no error either time.
    for (int run = 0; run < 2; ++run) {
        AtlasRun blocked(dir / "file");
        EXPECT_EQ(blocked.pixels("icon_coin"), painted);
        EXPECT_EQ(blocked.atlas().painted(), 1);
        EXPECT_EQ(blocked.log().errorCount(), 0u);
    }
}

}  // namespace

#endif  // MF_HAVE_FRONTEND
