#pragma once

#include <glm/glm.hpp>

#include "frontend/mesh/mesh.h"

namespace frontend {

// Builders of the named meshes. Unit meshes span -0.5..0.5 on every axis (the
// renderer scales them by MeshRenderer::size); sized ones take the size.
namespace meshes {

// Generic shapes.
Mesh box();
Mesh cylinder();
Mesh cone();
Mesh sphere();
Mesh capsule();
Mesh plane();  // the flat quad, named "quad" in the library

// Board pieces.
Mesh cell();
Mesh cellLine();
Mesh boardArea(glm::vec3 size);
Mesh boardOutline(glm::vec3 size);

// Heroes, facing +z, standing on y = -0.5: melee, archer, mage.
Mesh heroNear();
Mesh heroFar();
Mesh heroPhep();

// Bosses (ogre, golem, demon) and the coin chest, same footing as the heroes.
Mesh bossOgre();
Mesh bossGolem();
Mesh bossDemon();
Mesh coinBox();

// Effects.
Mesh effectMerge();
Mesh effectHit();

// Battle skills: the gun robot and its shots, the fighter and its bombs, the supply
// plane carrying a hero, and the explosion and ice they leave. Models face +z.
Mesh robot();
Mesh bullet();
Mesh muzzleFlash();
Mesh fighterPlane();
Mesh bomb();
Mesh explosion();
Mesh freeze();
Mesh planeHero();

// The ground of one environment (0..4) with its decorations, footprint size.x by size.z.
Mesh environment(int index, glm::vec3 size);

}  // namespace meshes

}  // namespace frontend
