#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>
#include <glm/glm.hpp>

#include "frontend/draw_order/draw_order.h"
#include "frontend/mesh/mesh_library.h"
#include "frontend/projection/mesh_projection.h"
#include "frontend/projection/projector.h"
#include "frontend/raster/world_canvas.h"
#include "frontend/world/static_layers.h"

namespace eng {
class Engine;
}  // namespace eng

namespace frontend {

class FrameRecord;

// Draws every active MeshRenderer through the main camera as flat-shaded
// triangles: transformed, lit by one fixed light, cut at the near plane and the
// viewport, then painted layer by layer, solid shapes far to near.
//
// Meshes with flat layers (the ground, the board and its cells) stay put while the
// camera does: their triangles are kept (StaticLayers) and made again only when
// something about them changes. With SDL's software renderer the world is drawn on
// the CPU (WorldCanvas): the sky and the flat layers are kept as a picture and only
// the solid triangles are drawn over it each frame, with the same pixels SDL draws.
class WorldRenderer {
public:
    enum class Path {
        Automatic,    // the CPU canvas for a software renderer, SDL's triangles otherwise
        SdlGeometry,  // every triangle through SDL_RenderGeometry
    };

    WorldRenderer(SDL_Renderer* renderer, eng::Log& log);

    // Draws into the current viewport (engine.screenSize() pixels). Returns the
    // projector used, or nothing when there is no camera.
    std::optional<ViewProjector> draw(eng::Engine& engine);

    void setPath(Path path) { path_ = path; }
    // While set, draw() puts what it would draw into `into` instead: the sky and
    // kept ground as one item over the whole viewport, then each solid triangle.
    void recordInto(FrameRecord* into) { record_ = into; }
    // While set (viewport pixels), the CPU canvas makes only these pixels again; the
    // renderer's clip rectangle must keep the rest of the screen as it is.
    void setClip(const SDL_Rect* clip) { clip_ = clip; }
    // Draws what the last recording saw (as draw() would have then), without
    // gathering the scene again.
    void drawRecorded();
    // The environment (0..4) drawn last frame, or -1; picks the sky colour.
    int environment() const { return environment_; }
    // Counts the times the kept ground triangles were made.
    uint64_t staticVersion() const { return static_.version(); }

private:
    void gather(eng::Engine& engine, const ViewProjector& view);
    void drawSky(glm::vec2 size);
    void submitGeometry();
    void submitCanvas(glm::vec2 size);
    void record(glm::vec2 size, bool canvas);

    SDL_Renderer* renderer_;
    MeshLibrary meshes_;
    WorldCanvas canvas_;
    StaticLayers static_;
    Path path_ = Path::Automatic;
    FrameRecord* record_ = nullptr;
    const SDL_Rect* clip_ = nullptr;
    glm::vec2 recordedSize_{0.0f};
    bool recordedCanvas_ = false;
    bool softwareRenderer_ = false;
    int environment_ = -1;
    std::optional<MeshProjector> projector_;  // this frame's, its working room kept
    std::vector<MeshPlacement> placements_;   // this frame's meshes with flat layers
    std::vector<ScreenTri> moving_;           // every other mesh's triangles
    SortScratch scratch_;
    std::vector<FlatTriangle> solids_;  // kept and moving solids, far to near
    std::vector<FlatTriangle> all_;
    std::vector<SDL_Vertex> vertices_;
    std::string meshName_;  // a unit's composed model name
};

}  // namespace frontend
