#include "frontend/world/world_renderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/render/mesh_renderer.h"
#include "frontend/draw/painter_2d.h"
#include "frontend/world/materials.h"

namespace frontend {

namespace {

// Light from above, a little from the left and from the camera's side.
const glm::vec3 kToLight = glm::normalize(glm::vec3(-0.45f, 1.0f, -0.6f));
constexpr float kAmbient = 0.46f;
constexpr float kDiffuse = 0.58f;
constexpr float kGuard = 2.0f;  // pixels kept around the viewport when cutting triangles

const glm::vec4 kDefaultSky{0.55f, 0.78f, 0.95f, 1.0f};

}  // namespace

void WorldRenderer::drawSky(glm::vec2 size) {
    const glm::vec4 sky = environment_ >= 0 ? environmentPalette(environment_).sky : kDefaultSky;
    // Bands of solid colour: a smooth ramp to the eye, and filled without any
    // per-pixel shading by the software renderer.
    constexpr int kBands = 48;
    const glm::vec4 top = glm::vec4(glm::vec3(sky) * 0.78f, 1.0f), bottom = glm::mix(sky, glm::vec4(1.0f), 0.35f);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    for (int i = 0; i < kBands; ++i) {
        const SDL_Color c = toSdlColor(glm::mix(top, bottom, (static_cast<float>(i) + 0.5f) / kBands));
        const float y0 = size.y * static_cast<float>(i) / kBands, y1 = size.y * static_cast<float>(i + 1) / kBands;
        const SDL_FRect band{0.0f, y0, size.x, y1 - y0};
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        SDL_RenderFillRectF(renderer_, &band);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void WorldRenderer::addTriangle(const glm::vec3 world[3], glm::vec4 color, Layer layer, const ViewProjector& view) {
    glm::vec3 cam[3] = {view.toView(world[0]), view.toView(world[1]), view.toView(world[2])};
    glm::vec3 clipped[4];
    const int n = view.clipNear(cam, 3, clipped);
    if (n < 3) return;
    glm::vec2 screen[4];
    float depth = 0.0f;
    for (int i = 0; i < n; ++i) {
        screen[i] = view.toScreen(clipped[i]);
        // One bad vertex would make SDL refuse the whole batch.
        if (!std::isfinite(screen[i].x) || !std::isfinite(screen[i].y)) return;
        depth += clipped[i].z;
    }
    depth /= static_cast<float>(n);
    glm::vec2 cut[12];
    const int m = clipToRect(screen, n, cut, clipMin_, clipMax_);
    if (m < 3) return;
    const SDL_Color c = toSdlColor(color);
    for (int i = 1; i + 1 < m; ++i) {
        tris_.push_back(ScreenTri{{cut[0], cut[i], cut[i + 1]}, c, depth, static_cast<uint32_t>(tris_.size()), layer});
    }
}

void WorldRenderer::addMesh(const eng::SceneObject& object, const eng::MeshRenderer& mr, const ViewProjector& view) {
    const Mesh& mesh = meshes_.get(mr.mesh, mr.size);
    glm::mat4 model = object.localToWorld() * glm::translate(glm::mat4(1.0f), mr.offset);
    if (!mesh.sized) model = model * glm::scale(glm::mat4(1.0f), mr.size);
    // A mirrored placement turns every triangle's winding over.
    const bool mirrored = glm::determinant(glm::mat3(model)) < 0.0f;
    const MaterialLook look = materialLook(mr.material);
    const glm::vec4 tint = look.color * mr.color;
    const glm::vec3 eye = view.cameraPosition();
    for (const MeshTri& t : mesh.tris) {
        glm::vec3 w[3] = {glm::vec3(model * glm::vec4(t.a, 1.0f)), glm::vec3(model * glm::vec4(t.b, 1.0f)),
                          glm::vec3(model * glm::vec4(t.c, 1.0f))};
        glm::vec3 normal = glm::cross(w[1] - w[0], w[2] - w[0]);
        if (mirrored) normal = -normal;
        const float len = glm::length(normal);
        if (!(len > 1e-12f)) continue;
        normal /= len;
        const bool facing = glm::dot(normal, eye - w[0]) > 0.0f;
        if (!facing) {
            if (!t.twoSided) continue;
            normal = -normal;
        }
        glm::vec4 color = t.paint == Paint::Tinted ? t.color * tint : glm::vec4(glm::vec3(t.color), t.color.a * tint.a);
        if (color.a <= 0.004f) continue;
        if (!t.unlit && !look.glow) {
            const float light = kAmbient + kDiffuse * std::max(0.0f, glm::dot(normal, kToLight));
            color = glm::vec4(glm::vec3(color) * light, color.a);
        }
        addTriangle(w, color, t.layer, view);
    }
}

void WorldRenderer::submit() {
    // Flat layers keep the order they were built in (a decal over its pool, cells in
    // tree order); solid triangles go far to near.
    std::sort(tris_.begin(), tris_.end(), [](const ScreenTri& a, const ScreenTri& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.layer == Layer::Solid && a.depth != b.depth) return a.depth > b.depth;
        return a.order < b.order;
    });
    vertices_.clear();
    for (const ScreenTri& t : tris_) {
        for (const glm::vec2& p : t.p) vertices_.push_back(SDL_Vertex{SDL_FPoint{p.x, p.y}, t.color, SDL_FPoint{0, 0}});
    }
    // Runs of opaque triangles go without blending (the software renderer's fast path).
    size_t start = 0;
    while (start < vertices_.size()) {
        const bool opaque = vertices_[start].color.a == 255;
        size_t end = start;
        while (end < vertices_.size() && (vertices_[end].color.a == 255) == opaque) end += 3;
        SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer_, nullptr, vertices_.data() + start, static_cast<int>(end - start), nullptr, 0);
        start = end;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

std::optional<ViewProjector> WorldRenderer::draw(eng::Engine& engine) {
    const glm::vec2 size = engine.screenSize();
    tris_.clear();
    const eng::Camera* camera = engine.mainCamera();
    if (camera == nullptr) {
        drawSky(size);
        return std::nullopt;
    }
    const ViewProjector view(camera->perspective());
    clipMin_ = glm::vec2(-kGuard);
    clipMax_ = size + glm::vec2(kGuard);
    int environment = -1;
    engine.forEachObject(
        [&](eng::SceneObject& object) {
            for (const eng::MeshRenderer* mr : object.getComponents<eng::MeshRenderer>()) {
                if (!mr->isActiveAndEnabled()) continue;
                if (const int e = MeshLibrary::environmentIndex(mr->mesh); e >= 0) environment = e;
                addMesh(object, *mr, view);
            }
        },
        false);
    environment_ = environment;
    drawSky(size);
    submit();
    return view;
}

}  // namespace frontend
