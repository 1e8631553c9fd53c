#include "game/scenes/build_skills.h"

#include <array>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/motion.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/battle/random_anim.h"
#include "game/battle/skills/bullet_may_bay.h"
#include "game/battle/skills/bullet_robot.h"
#include "game/battle/skills/may_bay_hero_ad.h"
#include "game/battle/skills/plane_flight.h"
#include "game/battle/skills/robot_control.h"
#include "game/core/game_manager.h"
#include "game/scenes/ui_builder.h"

namespace game {

namespace {

using ui::Place;

const glm::vec4 kGold{1.0f, 0.84f, 0.25f, 1.0f};
const glm::vec2 kBottom{0.5f, 0.0f};

// Robot bullets fly at chest height; their reach takes in the top of a body they
// pass over, so enemies on the way are struck too.
constexpr float kBulletReach = 0.45f;
constexpr float kBombRadius = 0.18f;

eng::MeshRenderer& mesh(eng::SceneObject& o, const char* name, glm::vec3 size, glm::vec4 color) {
    auto& r = o.addComponent<eng::MeshRenderer>();
    r.mesh = name;
    r.size = size;
    r.color = color;
    return r;
}

eng::ObjectRef child(eng::Engine& engine, const char* name, eng::ObjectRef parent, glm::vec3 at) {
    eng::ObjectRef o = engine.createObject(name, parent);
    o->setLocalPosition(at);
    return o;
}

// --- buttons -------------------------------------------------------------------

struct SkillLook {
    const char* slot;    // the group shown at Fight; the units find their button by it
    const char* button;  // named after the operation it calls
    const char* kind;    // names the free label and the video icon
    const char* icon;
    const char* caption;
    void (GameManager::*press)();
    eng::ObjectRef GameManager::*field;
};

const std::array<SkillLook, 3> kSkillLooks = {{
    {"RobotSkill_Btn", "PressRobotSkill", "Robot", "icon_robot", "ROBOT", &GameManager::PressRobotSkill,
     &GameManager::BtnSkillRobot},
    {"MayBaySkill_Btn", "PressMayBaySkill", "MayBay", "icon_plane", "PLANE", &GameManager::PressMayBaySkill,
     &GameManager::BtnSkillMayBay},
    {"DongBangSkill_Btn", "PressDongBangSkill", "DongBang", "icon_freeze", "FREEZE", &GameManager::PressDongBangSkill,
     &GameManager::BtnSkillDongBang},
}};

// The skills take the shop's row during a fight, clear of the banner strip.
glm::vec2 slotPoint(size_t i) { return {-175.0f + 175.0f * static_cast<float>(i), 150.0f}; }

// The tutorial's dim panel comes before the buttons in the tree, so it blocks the
// board and the world but the robot button drawn above it stays pressable; the hand
// comes after them, on top.
void buildSkillButtons(eng::Engine& engine, GameManager& gm) {
    const eng::ObjectRef main = gm.MainPanel;
    eng::ObjectRef tutorial = ui::image(engine, "TutorialSkillRobot_Panel", main, Place::fill(), "", ui::kDim);
    tutorial->addComponent<eng::UiPanel>();
    ui::text(engine, "Text", tutorial, Place::at(kBottom, {0, 300}, {460, 90}), "Call in the ROBOT to start the fight!",
             30, kGold);
    tutorial->setActive(false);
    gm.TutorialSkillRobot_Panel = tutorial;

    const eng::ComponentRef<GameManager> g = gm.refAs<GameManager>();
    for (size_t i = 0; i < kSkillLooks.size(); ++i) {
        const SkillLook& look = kSkillLooks[i];
        eng::ObjectRef slot = ui::element(engine, look.slot, main, Place::at(kBottom, slotPoint(i), {160, 112}));
        eng::ObjectRef button =
            ui::button(engine, look.button, slot, Place::fill(), "button_blue", "", [g, press = look.press] {
                if (GameManager* m = g.get()) (m->*press)();
            });
        ui::image(engine, "Icon", button, Place::at({0.5f, 0.5f}, {0, 14}, {60, 60}), look.icon);
        ui::text(engine, "Caption", button, Place::at({0.5f, 0.0f}, {0, 18}, {150, 28}), look.caption, 22);
        eng::ObjectRef free = ui::text(engine, std::string("SkillTry") + look.kind + "_Txt", button,
                                       Place::at({1.0f, 1.0f}, {-28, -14}, {64, 28}), "FREE", 20, kGold);
        eng::ObjectRef video = ui::marksRole(ui::image(engine, std::string("VideoAds") + look.kind, button,
                                                       Place::at({1.0f, 1.0f}, {-24, -16}, {40, 28}), "icon_video"));
        video->setActive(false);
        gm.*look.field = button;
        gm.listSkillBtn.push_back(slot);
        gm.listSkillTry_Txt.push_back(ui::textRef(free));
        gm.listSkillVideoAds.push_back(video);
    }

    eng::ObjectRef hand = ui::image(engine, "HandSkillRobot", main,
                                    Place::at(kBottom, slotPoint(0) + glm::vec2(30.0f, 70.0f), {64, 64}), "hand");
    hand->setActive(false);
    gm.HandSkillRobot = hand;
}

// --- robot ---------------------------------------------------------------------

eng::ObjectRef buildBulletRobot(eng::Engine& engine) {
    eng::ObjectRef bullet = engine.createTemplate("BulletRobot");
    auto& volume = bullet->addComponent<eng::SphereCollider>();
    volume.isTrigger = true;
    volume.radius = kBulletReach;
    bullet->addComponent<eng::Body>().isKinematic = true;
    bullet->addComponent<BulletRobot>();
    mesh(*bullet.get(), "bullet", glm::vec3(0.16f), {1.0f, 0.85f, 0.3f, 1.0f});
    return bullet;
}

// The robot's pivot is at its guns, 1.6 above the ground; the model hangs below it
// and stands on the ground, and dances while it fires.
eng::ObjectRef buildRobot(eng::Engine& engine) {
    eng::ObjectRef robot = engine.createTemplate("Robot");
    auto& control = robot->addComponent<RobotControl>();
    control.bulletRobot = buildBulletRobot(engine);
    eng::ObjectRef model = child(engine, "Model", robot, {0.0f, -0.75f, 0.0f});
    mesh(*model.get(), "robot", {1.0f, 1.7f, 0.8f}, {0.62f, 0.68f, 0.78f, 1.0f});
    robot->addComponent<eng::Animator>(std::string("RobotDance"));
    robot->addComponent<RandomAnim>();

    const std::array<std::pair<const char*, float>, 2> hands = {{{"HandLeft", -0.55f}, {"HandRight", 0.55f}}};
    for (const auto& [name, x] : hands) {
        eng::ObjectRef hand = child(engine, name, robot, {x, 0.05f, 0.35f});
        eng::ObjectRef flash = child(engine, x < 0.0f ? "EffectShot_Left" : "EffectShot_Right", hand, {0, 0, 0.2f});
        mesh(*flash.get(), "muzzle_flash", glm::vec3(0.3f), {1.0f, 0.8f, 0.3f, 0.9f});
        flash->setActive(false);
        (x < 0.0f ? control.posHandLeft : control.posHandRight) = hand;
        (x < 0.0f ? control.EffectShot_Left : control.EffectShot_Right) = flash;
    }
    return robot;
}

eng::ObjectRef buildEffect(eng::Engine& engine, const char* name, glm::vec3 size, glm::vec4 color) {
    eng::ObjectRef effect = engine.createTemplate(name);
    mesh(*effect.get(), "explosion", size, color);
    return effect;
}

// --- plane ---------------------------------------------------------------------

// A bomb falls freely from its release point; it bursts on the ground or on the
// first enemy it touches.
eng::ObjectRef buildBomb(eng::Engine& engine) {
    eng::ObjectRef bomb = engine.createTemplate("BulletMayBay");
    auto& volume = bomb->addComponent<eng::SphereCollider>();
    volume.isTrigger = true;
    volume.radius = kBombRadius;
    bomb->addComponent<eng::Body>().isKinematic = true;
    bomb->addComponent<eng::Motion>().useGravity = true;
    bomb->addComponent<BulletMayBay>();
    mesh(*bomb.get(), "bomb", glm::vec3(kBombRadius * 2.0f), {0.2f, 0.2f, 0.22f, 1.0f});
    return bomb;
}

// The ground of the enemy half as the bombs see it: a flat volume just under the
// tiles, tagged "MeshGrid". Units stand above it, so nothing else touches it.
void buildBombGround(eng::Engine& engine) {
    eng::ObjectRef ground = engine.createObject("BombGround");
    ground->setTag("MeshGrid");
    ground->setPosition({0.0f, -0.15f, 1.9f});
    auto& volume = ground->addComponent<eng::BoxCollider>();
    volume.isTrigger = true;
    volume.size = {7.0f, 0.26f, 4.6f};
}

// --- plane hero ----------------------------------------------------------------

// Flies across the field between the board and the enemies, above the units: on the
// screen it passes over the enemy side, clear of the heroes on the board, so picks
// aimed at heroes never meet it.
void buildPlaneHero(eng::Engine& engine) {
    constexpr float kHeight = 2.6f;
    constexpr float kZ = -1.0f;
    eng::ObjectRef left = engine.createObject("PlaneHeroEnd_Left");
    left->setPosition({-2.6f, kHeight, kZ});
    eng::ObjectRef right = engine.createObject("PlaneHeroEnd_Right");
    right->setPosition({2.6f, kHeight, kZ});

    eng::ObjectRef plane = engine.createObject("MayBayHeroAd");
    plane->setTag("PlaneHeroAd");
    plane->setPosition({0.0f, kHeight, kZ});
    auto& volume = plane->addComponent<eng::BoxCollider>();
    volume.size = {1.3f, 0.6f, 1.5f};
    plane->addComponent<eng::Body>().isKinematic = true;
    auto& hero = plane->addComponent<MayBayHeroAd>();
    hero.IsLeft = true;
    hero.listPos = {left, right};
    eng::ObjectRef model = child(engine, "Model", plane, {0.0f, 0.0f, 0.0f});
    mesh(*model.get(), "plane_hero", {1.3f, 0.45f, 1.5f}, {0.95f, 0.55f, 0.2f, 1.0f});
    eng::ObjectRef badge = child(engine, "Img_Ads", plane, {0.0f, 0.6f, 0.0f});
    auto& sprite = badge->addComponent<eng::WorldSprite>();
    sprite.sprite = "icon_video";
    sprite.size = {0.55f, 0.4f};
    hero.Img_Ads = badge;
}

}  // namespace

eng::ObjectRef buildPlaneTemplate(eng::Engine& engine, PlaneBehaviour behaviour, const std::string& name) {
    eng::ObjectRef plane = engine.createTemplate(name);
    PlaneFlight* flight = nullptr;
    if (behaviour == PlaneBehaviour::FighterPlane) {
        flight = &plane->addComponent<FighterPlane>();
    } else {
        flight = &plane->addComponent<MayBayControl>();
    }
    flight->bulletMayBay = buildBomb(engine);
    flight->posHand = child(engine, "PosHand", plane, {0.0f, -0.35f, 0.0f});
    eng::ObjectRef model = child(engine, "Model", plane, {0.0f, 0.0f, 0.0f});
    mesh(*model.get(), "plane", {1.6f, 0.4f, 1.4f}, {0.55f, 0.62f, 0.7f, 1.0f});
    return plane;
}

void buildSkillObjects(eng::Engine& engine, GameManager& gm) {
    buildSkillButtons(engine, gm);

    gm.Robot = buildRobot(engine);
    gm.EffectXuatHienRobot = buildEffect(engine, "EffectXuatHienRobot", glm::vec3(1.8f), {0.5f, 0.8f, 1.0f, 0.8f});
    gm.ObjectMayBay = buildPlaneTemplate(engine, PlaneBehaviour::MayBayControl, "ObjectMayBay");
    gm.EffectXuatHienMayBay = buildEffect(engine, "EffectXuatHienMayBay", glm::vec3(1.4f), {0.9f, 0.9f, 1.0f, 0.7f});

    // The plane takes off above the gap between the board and the enemies and leaves
    // beyond the enemy half.
    gm.PosStartPlane = engine.createObject("PosStartPlane");
    gm.PosStartPlane->setPosition({0.0f, PlaneFlight::kWaypointHeight, -1.5f});
    engine.createObject("PosEndPlane")->setPosition({0.0f, PlaneFlight::kExitHeight, 8.0f});
    buildBombGround(engine);
    buildPlaneHero(engine);
}

}  // namespace game
