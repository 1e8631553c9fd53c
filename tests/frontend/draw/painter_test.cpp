// What the 2-D painter leaves on SDL's software renderer: gradients kept as textures
// look as SDL's own shaded quads do. Needs the front end linked into the tests.
#ifdef MF_HAVE_FRONTEND

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <SDL.h>

#include "frontend/draw/painter_2d.h"
#include "frontend/support/scene.h"

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 150;

// A software renderer drawing into its own picture.
class Canvas {
public:
    Canvas() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
        renderer_ = surface_ != nullptr ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (renderer_ != nullptr) {
            SDL_SetRenderDrawColor(renderer_, 40, 90, 20, 255);
            SDL_RenderClear(renderer_);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        }
    }
    ~Canvas() {
        if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
        if (surface_ != nullptr) SDL_FreeSurface(surface_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    std::vector<uint32_t> pixels() {
        SDL_RenderFlush(renderer_);
        std::vector<uint32_t> out;
        for (int y = 0; y < kHeight; ++y) {
            const auto* row =
                reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch);
            for (int x = 0; x < kWidth; ++x) out.push_back(row[x] & 0xffffffu);
        }
        return out;
    }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// SDL's own shaded quad from `top` along the upper edge to `bottom` along the lower.
void shadedQuad(SDL_Renderer* r, const eng::Rect& d, SDL_Color top, SDL_Color bottom) {
    const SDL_Vertex v[4] = {{{d.x, d.y}, top, {0, 0}},
                             {{d.x + d.width, d.y}, top, {0, 0}},
                             {{d.x + d.width, d.y + d.height}, bottom, {0, 0}},
                             {{d.x, d.y + d.height}, bottom, {0, 0}}};
    const int corners[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, nullptr, v, 4, corners, 6);
}

struct Gradient {
    eng::Rect at;
    glm::vec4 top;
    glm::vec4 bottom;
};

TEST(PainterGradient, LooksAsSdlsShadedQuadWhereverItIsDrawn) {
    const glm::vec4 dark{0.16f, 0.2f, 0.34f, 1.0f}, darker{0.08f, 0.1f, 0.2f, 1.0f};
    // Drawn one after the other on one painter: the same gradient again elsewhere
    // comes from the texture made the first time.
    const Gradient table[] = {
        {{0, 120, 200, 30}, dark, darker},
        {{13, 7, 31, 90}, dark, darker},
        {{0, 0, 200, 150}, {0.3f, 0.12f, 0.45f, 1.0f}, {0.07f, 0.04f, 0.14f, 1.0f}},
        {{0, 120, 200, 30}, dark, darker},
        {{0, 120, 200, 30}, dark, {0.5f, 0.1f, 0.1f, 1.0f}},   // the same size, another colour
        {{-20, 60, 200, 30}, dark, darker},                    // partly off the picture
        {{10.5f, 20.25f, 60, 40}, dark, darker},               // off whole pixels
        {{30, 30, 50, 50}, {1, 0, 0, 0.5f}, {0, 0, 1, 0.8f}},  // see-through
        {{5, 5, 40, 40}, dark, dark},
    };
    Canvas painted, reference;
    ASSERT_NE(painted.renderer(), nullptr) << SDL_GetError();
    ASSERT_NE(reference.renderer(), nullptr) << SDL_GetError();
    frontend::Painter2D painter(painted.renderer());
    for (const Gradient& g : table) {
        painter.verticalGradient(g.at, g.top, g.bottom);
        shadedQuad(reference.renderer(), g.at, frontend::toSdlColor(g.top), frontend::toSdlColor(g.bottom));
        const std::vector<uint32_t> a = painted.pixels(), b = reference.pixels();
        EXPECT_EQ(frontend_test::differing(a, b), 0)
            << "gradient at " << g.at.x << "," << g.at.y << " " << g.at.width << " x " << g.at.height;
    }
}

}  // namespace

#endif  // MF_HAVE_FRONTEND
