#pragma once

#include <string>

#include "engine/core/engine.h"

namespace game {

class GameManager;

// The battle skills' part of "SceneGame": the three skill buttons with their free
// labels and video icons, the robot tutorial, the robot and plane templates with
// their bullets and bombs, the take-off and landing effects, the plane's start and
// exit points, the ground the bombs burst on, and the plane hero over the field.
void buildSkillObjects(eng::Engine& engine, GameManager& gm);

// Which behaviour a plane template carries.
enum class PlaneBehaviour { MayBayControl, FighterPlane };

// A plane template (model, bomb release point, its bomb) with one behaviour. The
// scene's ObjectMayBay carries MayBayControl.
eng::ObjectRef buildPlaneTemplate(eng::Engine& engine, PlaneBehaviour behaviour, const std::string& name);

}  // namespace game
