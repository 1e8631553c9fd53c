#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <SDL.h>
#include <glm/glm.hpp>

#include "frontend/world/mesh_library.h"
#include "frontend/world/projector.h"

namespace eng {
class Engine;
class MeshRenderer;
class SceneObject;
}  // namespace eng

namespace frontend {

// Draws every active MeshRenderer through the main camera as flat-shaded
// triangles: transformed, lit by one fixed light, cut at the near plane and the
// viewport, then painted layer by layer, solid shapes far to near.
class WorldRenderer {
public:
    WorldRenderer(SDL_Renderer* renderer, eng::Log& log) : renderer_(renderer), meshes_(log) {}

    // Draws into the current viewport (engine.screenSize() pixels). Returns the
    // projector used, or nothing when there is no camera.
    std::optional<ViewProjector> draw(eng::Engine& engine);

    // The environment (0..4) drawn last frame, or -1; picks the sky colour.
    int environment() const { return environment_; }
    size_t triangleCount() const { return tris_.size(); }

private:
    struct ScreenTri {
        glm::vec2 p[3];
        SDL_Color color;
        float depth;
        uint32_t order;
        Layer layer;
    };

    void drawSky(glm::vec2 size);
    void addMesh(const eng::SceneObject& object, const eng::MeshRenderer& renderer, const ViewProjector& view);
    void addTriangle(const glm::vec3 world[3], glm::vec4 color, Layer layer, const ViewProjector& view);
    void submit();

    SDL_Renderer* renderer_;
    MeshLibrary meshes_;
    std::vector<ScreenTri> tris_;
    std::vector<SDL_Vertex> vertices_;
    int environment_ = -1;
    glm::vec2 clipMin_{0.0f};
    glm::vec2 clipMax_{0.0f};
};

}  // namespace frontend
