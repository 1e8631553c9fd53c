/*
 * Turns the scene's active mesh renderers into flat-coloured screen triangles and draws or records
 * them. draw() gathers the meshes, refreshes the kept ground, merges its solids with the moving
 * ones by depth, and then hands over to the CPU canvas, to SDL's geometry calls or to a
 * FrameRecord. The steps pass their results on through members, chiefly static_, solids_ and
 * environment_, so their order matters. drawRecorded() paints from those same members, so it must
 * run before another draw() replaces them.
 */
#include "frontend/world/world_renderer.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/files/content_hash.h"
#include "engine/render/mesh_renderer.h"
#include "frontend/art/materials/materials.h"
#include "frontend/draw_order/draw_order.h"
#include "frontend/pacing/frame_record.h"
#include "frontend/raster/blend_runs.h"
#include "frontend/world/unit_looks.h"
#include "frontend/world/world_sky.h"

namespace frontend {

namespace {

// The longest viewport side, in pixels, that still goes to the CPU canvas.
constexpr float kLargestCanvas = 8192.0f;

}  // namespace

WorldRenderer::WorldRenderer(SDL_Renderer* renderer, eng::Log& log)
    : renderer_(renderer), meshes_(log), canvas_(renderer, log) {
    SDL_RendererInfo info;
    // A failed query counts as not software, which leaves the drawing to SDL.
    softwareRenderer_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The bands overwrite what is there, so blending is off while they are filled. It is switched back
// on at the end, the state submitGeometry() leaves too.
void WorldRenderer::drawSky(glm::vec2 size) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    for (const SkyBand& band : skyBands(environment_, size)) {
        SDL_SetRenderDrawColor(renderer_, band.color.r, band.color.g, band.color.b, 255);
        SDL_RenderFillRectF(renderer_, &band.rect);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Meshes with flat layers are only listed in placements_, for static_ to compare with last time;
// all others are projected into moving_ at once.
void WorldRenderer::gather(eng::Engine& engine, const ViewProjector& view) {
    placements_.clear();
    moving_.clear();
    if (!projector_) projector_.emplace(view);
    MeshProjector& projector = *projector_;
    projector.setView(view);
    // Stays -1 when no environment mesh is active; if several are, the last one met wins.
    int environment = -1;
    engine.forEachObject(
        [&](eng::SceneObject& object) {
            bool placed = false;
            glm::mat4 toWorld(1.0f);
            for (const auto& component : object.components()) {
                const auto* mr = eng::castComponent<eng::MeshRenderer>(component.get());
                if (mr == nullptr || !mr->isActiveAndEnabled()) continue;
                if (const int e = MeshLibrary::environmentIndex(mr->mesh); e >= 0) environment = e;
                // The world matrix is worked out at an object's first enabled mesh renderer and
                // shared by its others, so objects without one cost nothing.
                if (!placed) toWorld = object.localToWorld();
                placed = true;
                MeshPlacement p;
                // static_ keeps a copy of the placement, with this pointer in it, beyond the
                // frame, so the library's meshes must stay where they are.
                p.mesh = &meshes_.get(drawnMeshName(object, *mr, meshName_), mr->size);
                p.model = toWorld * glm::translate(glm::mat4(1.0f), mr->offset);
                // A sized mesh took its size in get() above, and scaling it again would apply the
                // size twice. The scale comes after the offset in the product, so the offset
                // itself is not scaled.
                if (!p.mesh->sized) p.model = p.model * glm::scale(glm::mat4(1.0f), mr->size);
                const MaterialLook look = materialLook(mr->material);
                p.tint = look.color * mr->color;
                p.glow = look.glow;
                if (p.mesh->flat) {
                    placements_.push_back(p);
                } else {
                    projector.project(p, moving_);
                }
            }
        },
        false);
    environment_ = environment;
}

void WorldRenderer::submitGeometry() {
    // The flat layers, then every solid far to near, in one list split into runs.
    all_.clear();
    for (const ScreenTri& t : static_.flat()) all_.push_back(t.tri);
    all_.insert(all_.end(), solids_.begin(), solids_.end());
    // Blending is a state of the renderer, not of a vertex, so each run of triangles with the same
    // setting gets its own call.
    forEachBlendRun(all_.data(), all_.size(), [&](const FlatTriangle* first, size_t count, bool blend) {
        vertices_.clear();
        for (size_t i = 0; i < count; ++i) {
            for (const SDL_FPoint& p : first[i].p) vertices_.push_back(SDL_Vertex{p, first[i].color, SDL_FPoint{0, 0}});
        }
        SDL_SetRenderDrawBlendMode(renderer_, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
    });
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void WorldRenderer::submitCanvas(glm::vec2 size) {
    const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    // The sky's environment is one of the kept meshes, so a new one makes a new version.
    if (canvas_.prepare(width, height, static_.version())) {
        // The sky goes in first and the flat layers over it. Solids stay out: present() receives
        // them every time, so moving units do not force a new backdrop.
        SoftRaster backdrop = canvas_.backdrop();
        for (const SkyBand& band : skyBands(environment_, size)) backdrop.fillRect(band.rect, band.color, false);
        all_.clear();
        for (const ScreenTri& t : static_.flat()) all_.push_back(t.tri);
        forEachBlendRun(all_.data(), all_.size(), [&](const FlatTriangle* first, size_t count, bool blend) {
            backdrop.drawRun(first, static_cast<int>(count), blend);
        });
    }
    if (!canvas_.present(solids_, clip_)) {
        // No texture to draw into: SDL draws it all.
        drawSky(size);
        submitGeometry();
    }
}

// The size and the path are those chosen at recording time, so a later setPath() does not change
// this picture.
void WorldRenderer::drawRecorded() {
    if (recordedCanvas_) {
        submitCanvas(recordedSize_);
    } else {
        drawSky(recordedSize_);
        submitGeometry();
    }
}

void WorldRenderer::record(glm::vec2 size, bool canvas) {
    recordedSize_ = size;
    recordedCanvas_ = canvas;
    // Rounded up so that a fractional viewport is covered: a width of 540.5 gives 541.
    const PixelRect whole{0, 0, static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y))};
    // The hash takes in what the backdrop depends on. The version stands for all the flat
    // triangles, which saves hashing them one by one; any new input to the backdrop has to be
    // added here.
    record_->addItem(eng::ContentHash(0x57)
                         .f32(size.x)
                         .f32(size.y)
                         .i32(environment_)
                         .u64(static_.version())
                         .i32(canvas ? 1 : 0)
                         .value(),
                     whole);
    for (const FlatTriangle& t : solids_) {
        record_->addTriangles(t.p, t.color, t.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
}

std::optional<ViewProjector> WorldRenderer::draw(eng::Engine& engine) {
    const glm::vec2 size = engine.screenSize();
    const eng::Camera* camera = engine.mainCamera();
    if (camera == nullptr) {
        if (record_ != nullptr) {
            solids_.clear();
            record(size, false);
        } else {
            // Without a camera gather() does not run, so the sky keeps the colour of the last
            // environment seen.
            drawSky(size);
        }
        return std::nullopt;
    }
    const ViewProjector view(camera->perspective());
    gather(engine, view);
    // Has to follow gather(), which fills placements_, and come before the merge, which reads the
    // solids it sorts.
    static_.update(view, placements_);
    sortFarToNear(moving_, scratch_);
    // Both inputs are already far to near, so a merge is enough and the kept solids need no new
    // sort each frame.
    mergeFarToNear(static_.solids(), moving_, solids_);
    // The canvas is a picture of whole pixels.
    auto whole = [](float v) { return v >= 1.0f && v <= kLargestCanvas && v == std::floor(v); };
    // submitCanvas() casts the size to int, which loses nothing after this test: 540 by 960
    // passes, while 540.5, 0 or NaN goes to SDL.
    const bool canvas = path_ == Path::Automatic && softwareRenderer_ && whole(size.x) && whole(size.y);
    if (record_ != nullptr) {
        record(size, canvas);
    } else if (canvas) {
        submitCanvas(size);
    } else {
        drawSky(size);
        submitGeometry();
    }
    return view;
}

}  // namespace frontend
