/*
 * Creates the camera, a 5 by 3 board of trigger cells and the hero that is dragged over them.
 * Cells and hero meet through their colliders and tags: HeroDrag hears the cells' trigger volumes
 * and knows them by the tag "Grid", so both must stay in place for a drop to find a cell. The
 * cells and the hero take their positions from sandboxCellPosition.
 */
#include <string>

#include "app/sandbox/hero_drag.h"
#include "app/sandbox/sandbox_cell.h"
#include "app/sandbox/sandbox_scene.h"
#include "engine/camera/camera.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"

namespace app {

namespace {

void addCamera(eng::Engine& engine) {
    eng::SceneObject& camera = *engine.createObject("Main Camera").get();
    camera.setTag("MainCamera");
    camera.setPosition(glm::vec3(0.0f, 7.0f, -11.0f));
    camera.lookAt(glm::vec3(0.0f, 0.0f, -3.0f));
    camera.addComponent<eng::Camera>();
}

void addBoard(eng::Engine& engine) {
    const eng::ObjectRef board = engine.createObject("Board");
    for (int row = 0; row < kSandboxRows; ++row) {
        for (int column = 0; column < kSandboxColumns; ++column) {
            const std::string name = "Ground (" + std::to_string(column) + "," + std::to_string(row) + ")";
            eng::SceneObject& cell = *engine.createObject(name, board).get();
            cell.setTag("Grid");
            cell.setPosition(sandboxCellPosition(column, row));
            auto& volume = cell.addComponent<eng::BoxCollider>();
            volume.isTrigger = true;
            volume.size = glm::vec3(1.0f, 0.2f, 1.0f);
            auto& mesh = cell.addComponent<eng::MeshRenderer>();
            mesh.mesh = "box";
            mesh.size = glm::vec3(1.0f, 0.1f, 1.0f);
            // Comes after the MeshRenderer is added: setHighlighted looks the mesh up to tint it,
            // and without one the cell would keep the renderer's own colour.
            cell.addComponent<SandboxCell>().setHighlighted(false);
        }
    }
}

void addHero(eng::Engine& engine) {
    eng::SceneObject& hero = *engine.createObject("hero").get();
    hero.setTag("Player");
    // Middle column, first row, raised to (0, 0.77, -4.6).
    hero.setPosition(sandboxCellPosition(2, 0) + glm::vec3(0.0f, kSandboxHeroHeight, 0.0f));
    // Reaches down to the ground so it overlaps the cell volume it stands on.
    auto& volume = hero.addComponent<eng::BoxCollider>();
    // Twice the height is 1.54, so half of it, 0.77, spans the gap from the hero's centre down to
    // the cell.
    volume.size = glm::vec3(0.5f, 2.0f * kSandboxHeroHeight, 0.5f);
    hero.addComponent<eng::Body>().isKinematic = true;
    auto& mesh = hero.addComponent<eng::MeshRenderer>();
    mesh.mesh = "capsule";
    mesh.size = volume.size;
    mesh.color = glm::vec4(0.25f, 0.45f, 0.9f, 1.0f);
    hero.addComponent<HeroDrag>();
}

}  // namespace

void buildSandboxWorld(eng::Engine& engine) {
    addCamera(engine);
    addBoard(engine);
    addHero(engine);
}

}  // namespace app
