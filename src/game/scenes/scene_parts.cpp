/*
 * Supplies the pieces that scenes have in common: the camera, the ground around the board, the
 * hero templates and a world-to-canvas conversion. The ground objects are new on every load, while
 * the templates are looked up among the engine's resources and built only when the set is
 * incomplete. Results are handed over through GameManager's fields and lists, whose positions are
 * environment numbers or hero levels. The conversion needs the camera to exist already.
 */
#include "game/scenes/scene_parts.h"

#include <string>

#include "engine/camera/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui_system.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/player_controller.h"
#include "game/scenes/tuning.h"
#include "game/scenes/world_templates.h"

namespace game {

void buildGameCamera(eng::Engine& engine) {
    eng::ObjectRef cam = engine.createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->setPosition({0.0f, 8.5f, -11.0f});
    // The aim is worked out from the current position, so the position is set first.
    cam->lookAt({0.0f, 0.0f, -3.4f});
    cam->addComponent<eng::Camera>().fieldOfView = 60.0f;
}

void buildBoardSurroundings(eng::Engine& engine, GameManager& gm, BoardLook look) {
    const bool bonus = look == BoardLook::Bonus;
    eng::ObjectRef area = engine.createObject("BoardArea");
    area->setPosition({0.0f, -0.02f, -3.5f});
    auto& areaMesh = area->addComponent<eng::MeshRenderer>();
    areaMesh.mesh = "board_area";
    areaMesh.size = {5.8f, 0.02f, 3.6f};
    if (bonus) areaMesh.material = "area_bonus";
    gm.meshRendererArea = areaMesh.refAs<eng::MeshRenderer>();
    eng::ObjectRef outline = engine.createObject("BoardOutline");
    outline->setPosition({0.0f, -0.03f, -3.5f});
    auto& outlineMesh = outline->addComponent<eng::MeshRenderer>();
    outlineMesh.mesh = "board_outline";
    // Shares the area's centre but is 0.3 larger both ways and 0.01 lower, so a rim of 0.15 shows
    // on each side.
    outlineMesh.size = {6.1f, 0.02f, 3.9f};
    if (bonus) outlineMesh.material = "outline_bonus";
    gm.meshRendererOutline = outlineMesh.refAs<eng::MeshRenderer>();

    for (int e = 0; e < 5; ++e) {
        const std::string n = std::to_string(e);
        eng::ObjectRef env = engine.createObject("Environment_" + n);
        auto& mesh = env->addComponent<eng::MeshRenderer>();
        mesh.mesh = "environment_" + n;
        mesh.size = {14.0f, 0.05f, 22.0f};
        env->setPosition({0.0f, -0.06f, -1.0f});
        // All five start hidden; the one in use has to be switched on later.
        env->setActive(false);
        gm.listMap3DMoiTruong.push_back(env);
        gm.listImageMap.push_back("map_" + n);
        // In the bonus look these lists stay empty, so they must not be indexed there; the two map
        // lists are filled in both looks.
        if (!bonus) {
            gm.listMatGround.push_back("ground_" + n);
            gm.listMatArea.push_back("area_" + n);
            gm.listMatOutline.push_back("outline_" + n);
        }
    }
    if (!bonus) gm.matGroundSelect = "ground_select";
}

namespace {

// The templates of one kind of hero, one a level. Nothing changes them once built
// (units are copies) and the tuning they are made from is the run's, so the first
// game or bonus scene builds them and registers them as resources, with the
// projectile they shoot; later loads take them as they are.
std::vector<eng::ObjectRef> heroTemplatesOf(eng::Engine& engine, TYPE_PLAYER kind) {
    const std::string prefix = std::string("Heroes/") + heroTemplateName(kind);
    std::vector<eng::ObjectRef> kept;
    for (int level = 0; level < kHeroTemplateLevels; ++level) {
        const eng::ObjectRef templ = engine.findResource(prefix + std::to_string(level));
        // One missing level ends the search. The count then falls short and all levels are built
        // and registered again, so a set never mixes old and new templates.
        if (!templ) break;
        kept.push_back(templ);
    }
    if (kept.size() == static_cast<size_t>(kHeroTemplateLevels)) return kept;

    std::vector<eng::ObjectRef> built = buildHeroTemplates(engine, kind, GameContext::of(engine).tuning->hero(kind));
    for (size_t level = 0; level < built.size(); ++level) {
        engine.registerResource(prefix + std::to_string(level), built[level]);
        // The projectile is an object of its own that the template only refers to. It has to be
        // kept as well, or the template reused after a load would point to nothing.
        if (const auto* pc = built[level]->getComponent<PlayerController>(); pc != nullptr && pc->MuiTen)
            engine.keepAcrossLoads(pc->MuiTen);
    }
    return built;
}

}  // namespace

void buildAllHeroTemplates(eng::Engine& engine, GameManager& gm) {
    gm.listPlayerNear = heroTemplatesOf(engine, TYPE_PLAYER::ATK_NEAR);
    gm.listPlayerFar = heroTemplatesOf(engine, TYPE_PLAYER::ATK_FAR);
    gm.listPlayerPhep = heroTemplatesOf(engine, TYPE_PLAYER::ATK_PHEP);
}

glm::vec2 canvasPointOf(eng::Engine& engine, glm::vec3 world) {
    const eng::Camera* cam = engine.mainCamera();
    // Without a main camera the answer is a fixed point, halfway across the 540-wide canvas.
    if (cam == nullptr) return {270, 480};
    const glm::vec3 s = cam->worldToScreen(world);
    const float scale = engine.ui().canvasScale();
    // Screen y runs down from the top and canvas y runs up from the bottom, so y is flipped before
    // scaling. On a 1080 x 1920 screen with scale 2, the screen point (540, 480) becomes (270,
    // 720).
    return {s.x / scale, (engine.screenSize().y - s.y) / scale};
}

}  // namespace game
