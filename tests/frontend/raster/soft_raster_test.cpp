// The world's triangles drawn on the CPU against SDL's own software renderer: the
// same triangles, given the same way over the same picture, must leave the very
// same pixels. Needs the front end linked into the tests.
#ifdef MF_HAVE_FRONTEND

#include "frontend/raster/soft_raster.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <SDL.h>

namespace {

using frontend::FlatTriangle;
using frontend::SoftRaster;

// The tightly packed CPU buffers have kWidth pixels to a row, so pixel (10, 2) sits at index 2 *
// 96 + 10 = 202. The Generator's ranges for x and y follow these sizes too.
constexpr int kWidth = 96;
constexpr int kHeight = 72;

// One picture drawn twice: through an SDL software renderer on a surface, and by
// SoftRaster on a copy of the same starting pixels.
class BothWays {
public:
    explicit BothWays(uint32_t seed) : cpu_(static_cast<size_t>(kWidth) * kHeight) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
        // A missing surface leaves the renderer null as well, so ok() answers for both.
        renderer_ = surface_ != nullptr ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        // A busy background, so a wrong blend or a missed pixel shows.
        std::mt19937 noise(seed);
        // Only the low 24 bits carry colour here. With the top byte zero, start_ can be compared
        // directly with a masked SDL pixel in count().
        for (uint32_t& p : cpu_) p = noise() & 0xffffffu;
        if (surface_ != nullptr) {
            // Copied row by row because the surface's pitch may be wider than kWidth * 4 bytes.
            for (int y = 0; y < kHeight; ++y) std::memcpy(row(y), &cpu_[static_cast<size_t>(y) * kWidth], kWidth * 4);
        }
        // Taken before anything is drawn; count() measures what SDL changed against it.
        start_ = cpu_;
    }
    ~BothWays() {
        // The renderer draws into the surface, so it goes first.
        if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
        if (surface_ != nullptr) SDL_FreeSurface(surface_);
    }
    // The object owns two raw SDL pointers, and a copy would free them a second time.
    BothWays(const BothWays&) = delete;
    BothWays& operator=(const BothWays&) = delete;

    // Check this before run(), fill() or count(): row() reads through surface_, which may be null
    // when this is false.
    bool ok() const { return renderer_ != nullptr; }

    // One SDL_RenderGeometry call.
    void run(const std::vector<FlatTriangle>& tris, bool blend) {
        std::vector<SDL_Vertex> vertices;
        for (const FlatTriangle& t : tris) {
            // Three vertices per triangle and no index list keep SDL's drawing order the same as
            // the order in tris, which matters where triangles overlap. Repeating the colour on
            // all three corners makes the triangle flat.
            for (const SDL_FPoint& p : t.p) vertices.push_back(SDL_Vertex{p, t.color, SDL_FPoint{0, 0}});
        }
        SDL_SetRenderDrawBlendMode(renderer_, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
        // Draws on top of what earlier calls left in cpu_, just as SDL does on its surface, so
        // several calls build up one picture.
        SoftRaster(cpu_.data(), kWidth, kHeight, kWidth).drawRun(tris.data(), static_cast<int>(tris.size()), blend);
    }

    void fill(const SDL_FRect& r, SDL_Color c, bool blend) {
        SDL_SetRenderDrawBlendMode(renderer_, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &r);
        SoftRaster(cpu_.data(), kWidth, kHeight, kWidth).fillRect(r, c, blend);
    }

    // Pixels whose colour differs between the two, and pixels SDL changed at all.
    struct Count {
        int differing = 0;
        int drawn = 0;
    };
    Count count() {
        // SDL may queue its drawing commands; without the flush the surface could still lack the
        // last ones when its pixels are read.
        SDL_RenderFlush(renderer_);
        Count c;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const size_t i = static_cast<size_t>(y) * kWidth + x;
                // The top byte of this pixel format holds no colour, so both sides are masked
                // before they are compared.
                const uint32_t sdl = row(y)[x] & 0xffffffu;
                c.differing += sdl != (cpu_[i] & 0xffffffu) ? 1 : 0;
                // A pixel painted in the colour it already had does not count as drawn.
                c.drawn += sdl != start_[i] ? 1 : 0;
            }
        }
        return c;
    }

private:
    // The pitch is in bytes, so the step to row y is made on a byte pointer before the cast to
    // pixels.
    uint32_t* row(int y) {
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch);
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<uint32_t> cpu_;
    std::vector<uint32_t> start_;
};

// What a call's triangles look like.
enum class Shape {
    Scattered,   // small triangles anywhere, some across the picture's edges
    Large,       // reaching well past the picture on several sides
    Rectangles,  // upright rectangles as two triangles, which SDL fills as rectangles
    Fans,        // each triangle sharing two corners with the one before
    Slivers,     // level, upright and diagonal edges through pixel centres, near-flat triangles
};

struct Case {
    // Shown in failure messages, and turned into the test's own name when the suite is
    // instantiated.
    const char* name;
    Shape shape;
    bool blend;
};

// Every value comes from one random sequence, so adding, removing or reordering a draw changes all
// the shapes after it. A failing seed can be replayed with the same standard library; another
// library's distributions may give other numbers.
class Generator {
public:
    explicit Generator(uint32_t seed) : rng_(seed) {}

    // From -12 to 108 across and, below, -12 to 84 down, so that some corners fall outside the
    // picture.
    float x() { return std::uniform_real_distribution<float>(-12.0f, kWidth + 12.0f)(rng_); }
    float y() { return std::uniform_real_distribution<float>(-12.0f, kHeight + 12.0f)(rng_); }
    float near(float spread) { return std::uniform_real_distribution<float>(-spread, spread)(rng_); }
    // Gives 0 to n - 1; n must be above zero, as it is the divisor.
    int pick(int n) { return static_cast<int>(rng_() % static_cast<uint32_t>(n)); }
    SDL_Color color(bool blend) {
        const auto c = [&] { return static_cast<Uint8>(rng_() & 0xffu); };
        // Without blending the alpha is fixed at 255 and takes no random number, so the same seed
        // leads to different shapes with and without blending.
        return SDL_Color{c(), c(), c(), blend ? c() : Uint8{255}};
    }

    std::vector<FlatTriangle> make(Shape shape, bool blend) {
        std::vector<FlatTriangle> out;
        // 3 to 12 passes; a rectangle adds two triangles per pass, the other shapes one.
        const int n = 3 + pick(10);
        for (int i = 0; i < n; ++i) {
            const SDL_Color c = color(blend);
            switch (shape) {
                case Shape::Scattered: {
                    const SDL_FPoint a{x(), y()};
                    out.push_back({{a, {a.x + near(9), a.y + near(9)}, {a.x + near(9), a.y + near(9)}}, c});
                    break;
                }
                case Shape::Large:
                    // The second corner alone ranges from -36 to 324 across and -36 to 252 down,
                    // on a picture of 96 by 72.
                    out.push_back({{{near(300), near(300)}, {x() * 3, y() * 3}, {near(200) + 50, y()}}, c});
                    break;
                case Shape::Rectangles: {
                    // Each side is at least 1 long, so rounding down below cannot make it empty:
                    // 3.7 to 5.2 becomes 3 to 5.
                    float x0 = x(), y0 = y(), x1 = x0 + 1 + std::abs(near(20)), y1 = y0 + 1 + std::abs(near(20));
                    if (pick(2) == 0) {
                        x0 = std::floor(x0), y0 = std::floor(y0), x1 = std::floor(x1), y1 = std::floor(y1);
                    }
                    const SDL_FPoint tl{x0, y0}, tr{x1, y0}, br{x1, y1}, bl{x0, y1};
                    // The rectangle is cut along either diagonal, tl to br or tr to bl, so both
                    // ways of splitting it are tried. Both halves start at the same corner and run
                    // the same way round.
                    if (pick(2) == 0) {
                        out.push_back({{tl, tr, br}, c});
                        out.push_back({{tl, br, bl}, c});
                    } else {
                        out.push_back({{tr, br, bl}, c});
                        out.push_back({{tr, bl, tl}, c});
                    }
                    break;
                }
                case Shape::Fans: {
                    if (out.empty()) {
                        const SDL_FPoint a{kWidth * 0.5f + near(20), kHeight * 0.5f + near(20)};
                        out.push_back({{a, {a.x + near(15), a.y + near(15)}, {a.x + near(15), a.y + near(15)}}, c});
                        break;
                    }
                    const FlatTriangle last = out.back();
                    // The first corner stays put and the last one becomes the second: after (a, b,
                    // c) comes (a, c, d), so the whole fan turns around one point.
                    const SDL_FPoint next{last.p[2].x + near(12), last.p[2].y + near(12)};
                    // Half of them keep the colour, so SDL may take the pair for one shape.
                    out.push_back({{last.p[0], last.p[2], next}, pick(2) == 0 ? last.color : c});
                    break;
                }
                case Shape::Slivers: {
                    const float x0 = std::floor(x()), y0 = std::floor(y()), d = 1.0f + static_cast<float>(pick(12));
                    // The first two are the halves of a square. The third has no area: with d = 3
                    // its corners are (0, 0), (6, 1) and (12, 2) from the start, all on one line.
                    // The fourth is only 1.1 wide at its base.
                    const SDL_FPoint kinds[4][3] = {{{x0, y0}, {x0 + d, y0 + d}, {x0, y0 + d}},
                                                    {{x0, y0}, {x0 + d, y0}, {x0 + d, y0 + d}},
                                                    {{x0, y0}, {x0 + 2 * d, y0 + 1}, {x0 + 4 * d, y0 + 2}},
                                                    {{x0 + 0.5f, y0}, {x0 + 0.6f, y0 + d}, {x0 + 1.7f, y0 + d}}};
                    const auto& k = kinds[pick(4)];
                    out.push_back({{k[0], k[1], k[2]}, c});
                    break;
                }
            }
        }
        return out;
    }

private:
    std::mt19937 rng_;
};

class SoftRasterAgainstSdl : public ::testing::TestWithParam<Case> {};

TEST_P(SoftRasterAgainstSdl, LeavesTheSamePixelsAsSdlsSoftwareRenderer) {
    const Case& c = GetParam();
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        BothWays pictures(seed);
        ASSERT_TRUE(pictures.ok()) << SDL_GetError();
        // Each shape gets its own sequence: seed 2 with Fans gives 2 * 7919 + 3 = 15841. The
        // factor is larger than the number of shapes, so no two pairs of seed and shape share a
        // value.
        Generator gen(seed * 7919u + static_cast<uint32_t>(c.shape));
        // A few calls in a row, as the world draws its runs.
        for (int call = 0; call < 3; ++call) pictures.run(gen.make(c.shape, c.blend), c.blend);
        const BothWays::Count n = pictures.count();
        EXPECT_EQ(n.differing, 0) << c.name << ", seed " << seed << ": " << n.drawn << " pixels drawn by SDL";
        // Two untouched pictures would also match, so a seed must change some pixels for its match
        // to mean anything.
        EXPECT_GT(n.drawn, 0) << c.name << ", seed " << seed << " drew nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, SoftRasterAgainstSdl,
    ::testing::Values(Case{"scattered", Shape::Scattered, false}, Case{"scattered, blended", Shape::Scattered, true},
                      Case{"large", Shape::Large, false}, Case{"large, blended", Shape::Large, true},
                      Case{"rectangles", Shape::Rectangles, false},
                      Case{"rectangles, blended", Shape::Rectangles, true}, Case{"fans", Shape::Fans, false},
                      Case{"fans, blended", Shape::Fans, true}, Case{"slivers", Shape::Slivers, false},
                      Case{"slivers, blended", Shape::Slivers, true}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string name = info.param.name;
        for (char& ch : name) {
            // Test names may hold only letters, digits and underscores: "large, blended" becomes
            // "large__blended". The cast is there because isalnum is undefined for negative char
            // values.
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

TEST(SoftRasterFill, FillsRectanglesAsSdlFillsThem) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        BothWays pictures(seed);
        ASSERT_TRUE(pictures.ok()) << SDL_GetError();
        Generator gen(seed);
        for (int i = 0; i < 6; ++i) {
            const bool blend = gen.pick(2) == 0;
            // Fractional corners and sizes, some under a pixel, some past the edges.
            SDL_FRect r{gen.x(), gen.y(), std::abs(gen.near(30)), std::abs(gen.near(30))};
            // About a quarter of the rectangles are narrower than a pixel, where rounding decides
            // whether a column is filled at all.
            if (gen.pick(4) == 0) r.w = 0.4f;
            pictures.fill(r, gen.color(blend), blend);
        }
        const BothWays::Count n = pictures.count();
        EXPECT_EQ(n.differing, 0) << "seed " << seed;
        EXPECT_GT(n.drawn, 0) << "seed " << seed;
    }
}

// A clipped drawing is the whole drawing inside the clip, and nothing outside it:
// what lets the window draw again only the pixels that changed.
TEST(SoftRasterClip, InsideTheClipTheWholePictureOutsideItNothing) {
    const Shape shapes[] = {Shape::Scattered, Shape::Large, Shape::Rectangles, Shape::Fans, Shape::Slivers};
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        // No SDL here: SoftRaster is compared with itself, so this checks the clip alone and
        // leaves the colours to the tests above.
        Generator gen(seed);
        std::vector<uint32_t> start(static_cast<size_t>(kWidth) * kHeight);
        for (uint32_t& p : start) p = static_cast<uint32_t>(gen.pick(1 << 24));
        std::vector<uint32_t> whole = start, clipped = start;
        const int x0 = gen.pick(kWidth), y0 = gen.pick(kHeight);
        // The far edges are exclusive. The clip is at least one pixel each way and stays in the
        // picture: x0 = 95 leaves pick(1) = 0, so x1 = 96.
        const int x1 = x0 + 1 + gen.pick(kWidth - x0), y1 = y0 + 1 + gen.pick(kHeight - y0);
        SoftRaster all(whole.data(), kWidth, kHeight, kWidth);
        SoftRaster part(clipped.data(), kWidth, kHeight, kWidth);
        // Set once, and expected to hold for every run and rectangle drawn through part below.
        part.clipTo(x0, y0, x1, y1);
        for (Shape shape : shapes) {
            const bool blend = gen.pick(2) == 0;
            // Made once and given to both; a second make() would move the sequence on and return
            // other triangles.
            const auto tris = gen.make(shape, blend);
            all.drawRun(tris.data(), static_cast<int>(tris.size()), blend);
            part.drawRun(tris.data(), static_cast<int>(tris.size()), blend);
            const SDL_FRect r{gen.x(), gen.y(), std::abs(gen.near(30)), std::abs(gen.near(30))};
            const SDL_Color c = gen.color(blend);
            all.fillRect(r, c, blend);
            part.fillRect(r, c, blend);
        }
        int wrongInside = 0, touchedOutside = 0, drawnInside = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const size_t i = static_cast<size_t>(y) * kWidth + x;
                if (x >= x0 && x < x1 && y >= y0 && y < y1) {
                    // Compared without a mask, since both buffers start as the same copy and are
                    // drawn by the same code.
                    wrongInside += clipped[i] != whole[i] ? 1 : 0;
                    drawnInside += whole[i] != start[i] ? 1 : 0;
                } else {
                    touchedOutside += clipped[i] != start[i] ? 1 : 0;
                }
            }
        }
        EXPECT_EQ(wrongInside, 0) << "seed " << seed;
        EXPECT_EQ(touchedOutside, 0) << "seed " << seed;
        // A small clip may be missed by every shape, so only one wider than 40 and taller than 30
        // has to show something drawn.
        if (x1 - x0 > 40 && y1 - y0 > 30) {
            EXPECT_GT(drawnInside, 0) << "seed " << seed;
        }
    }
}

}  // namespace

#endif  // MF_HAVE_FRONTEND
