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

// Heroes, facing +z, standing on y = -0.5: melee, archer, mage, on a plain stand.
Mesh heroNear();
Mesh heroFar();
Mesh heroPhep();

// A hero of one level (0..9) on the stand of its side. Each level adds to the one
// before: level 1 a metal helmet and shoulders, level 2 a plume and a breastplate,
// level 3 a cape; the metal turns from bronze to silver at level 3, to gold at 6
// and to glowing crystal at 9; the weapon grows and, from level 6, glows; the top
// level wears a crown. Your side stands on a round blue base with a white ring,
// the other side on a red base with spikes, so the two differ in shape too.
enum class HeroKind { Near, Far, Phep };
enum class HeroSide { None, Own, Foe };
Mesh hero(HeroKind kind, int level, HeroSide side);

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
