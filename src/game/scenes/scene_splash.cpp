#include "game/scenes/scene_splash.h"

#include <string>

#include "engine/render/mesh_renderer.h"
#include "game/core/game_context.h"
#include "game/core/game_types.h"
#include "game/core/saved_keys.h"
#include "game/features/splash/splash_control.h"
#include "game/features/splash/splash_progress.h"
#include "game/scenes/build_ads.h"
#include "game/scenes/persistent_objects.h"
#include "game/scenes/scene_parts.h"
#include "game/scenes/ui_builder.h"
#include "game/services/analytics_control.h"
#include "game/services/notification_manager.h"

namespace game {

namespace {

using ui::Place;

const glm::vec4 kGold{1.0f, 0.84f, 0.25f, 1.0f};
const glm::vec4 kGreen{0.42f, 0.84f, 0.28f, 1.0f};

eng::ObjectRef mesh(eng::Engine& engine, const std::string& name, eng::ObjectRef parent, glm::vec3 at,
                    const std::string& shape, const std::string& material, glm::vec3 size) {
    eng::ObjectRef o = engine.createObject(name, parent);
    o->setPosition(at);
    auto& m = o->addComponent<eng::MeshRenderer>();
    m.mesh = shape;
    m.material = material;
    m.size = size;
    return o;
}

// The player's board in its environment, as the game scene shows it, under the
// game's own camera: the sky, the ground and the board's colours come from the
// same named meshes and materials.
void buildSplashWorld(eng::Engine& engine) {
    buildGameCamera(engine);
    int environment = prefsOf(engine).getInt(keys::kIndexImgMap, 0);
    if (environment < 0 || environment > 4) environment = 0;  // the game's start-up names the bad value
    const std::string e = std::to_string(environment);
    eng::ObjectRef world = engine.createObject("SplashWorld");
    mesh(engine, "Environment_" + e, world, {0.0f, -0.06f, -1.0f}, "environment_" + e, "", {14.0f, 0.05f, 22.0f});
    mesh(engine, "BoardOutline", world, {0.0f, -0.03f, -3.5f}, "board_outline", "outline_" + e, {6.1f, 0.02f, 3.9f});
    mesh(engine, "BoardArea", world, {0.0f, -0.02f, -3.5f}, "board_area", "area_" + e, {5.8f, 0.02f, 3.6f});
    // The cells where GameManager's object puts them: 1.1 apart from (-2.2, 0, -4.6).
    for (int r = 0; r < kBoardRows; ++r) {
        for (int c = 0; c < kBoardColumns; ++c) {
            const glm::vec3 at{-2.2f + 1.1f * static_cast<float>(c), 0.0f, -4.6f + 1.1f * static_cast<float>(r)};
            mesh(engine, "Tile (" + std::to_string(c) + "," + std::to_string(r) + ")", world, at, "cell", "ground_" + e,
                 {1.02f, 0.02f, 1.02f});
        }
    }
}

// The title over the world, the three hero kinds under it, and the loading bar.
void buildSplashCanvas(eng::Engine& engine) {
    eng::ObjectRef canvas = ui::element(engine, "Canvas", {}, Place::fill());
    eng::ObjectRef title = ui::element(engine, "SplashTitle", canvas, Place::at({0.5f, 1.0f}, {0, -250}, {540, 260}));
    ui::image(engine, "TitleBack", title, Place::fill(), "", {0.05f, 0.07f, 0.14f, 0.55f});
    ui::text(engine, "Title", title, Place::at({0.5f, 1.0f}, {0, -82}, {520, 96}), "MERGEFRONT", 76, kGold);
    ui::text(engine, "Tagline", title, Place::at({0.5f, 1.0f}, {0, -150}, {520, 40}), "Merge heroes. Win battles.", 30);
    const char* kinds[] = {"icon_near", "icon_far", "icon_phep"};
    for (int i = 0; i < 3; ++i) {
        eng::ObjectRef frame = ui::image(
            engine, std::string("Hero_") + kinds[i], title,
            Place::at({0.5f, 0.0f}, {-110.0f + 110.0f * static_cast<float>(i), 52}, {84, 84}), "button_round");
        ui::image(engine, "Icon", frame, Place::at({0.5f, 0.5f}, {0, 0}, {60, 60}), kinds[i]);
    }

    eng::ObjectRef loading = ui::element(engine, "Loading", canvas, Place::at({0.5f, 0.0f}, {0, 150}, {400, 80}));
    ui::text(engine, "Loading_Txt", loading, Place::at({0.5f, 1.0f}, {0, -16}, {400, 32}), "LOADING...", 26);
    eng::ObjectRef back =
        ui::image(engine, "LoadingBar", loading, Place::at({0.5f, 0.0f}, {0, 20}, {400, 28}), "bar_back");
    eng::ObjectRef fill = ui::image(engine, "LoadingFill", back, Place::fill(), "bar_fill", kGreen);
    loading->addComponent<SplashProgress>().Fill = ui::imageRef(fill);
}

}  // namespace

// Each step is one line, so a new piece of the splash (an ad launcher, a
// notification) is one more line here.
void buildSceneSplash(eng::Engine& engine) {
    // Built first so they start first: the first copies serve every later scene,
    // and the game scene's own copies stay unused.
    buildSoundObjects(engine);
    buildAdsManager(engine);
    engine.createObject("AnalyticsControl")->addComponent<AnalyticsControl>();        // kept: one per run
    engine.createObject("NotificationManager")->addComponent<NotificationManager>();  // one per splash load
    buildAppOpenAdLauncher(engine);
    buildAttributionStarter(engine);
    buildSplashWorld(engine);
    buildSplashCanvas(engine);
    engine.createObject("SplashControl")->addComponent<SplashControl>();
}

}  // namespace game
